/*
 * Measures how far a virtual camera's noise moves the render camera from its still view. The
 * fixture ticks once with the noise untouched and stores that pose; Run then plays frames and
 * returns the largest offsets from it, which the tests hold against the amplitudes.
 */
#include <algorithm>

#include "tests/engine/camera/CameraTestWorld.h"

using engine::Vector3;

namespace {

class CameraNoiseTest : public CameraTestWorld {
  protected:
    CameraNoiseTest() {
        virtualCamera = AddVirtualCamera("Camera", AddTarget("CFT", {0.f, 1.f, 0.f}, {0.f, 30.f, 0.f}));
        engine.Tick();
        stillPosition = CameraPosition();
        stillRotation = camera->transform().Rotation();
    }

    // The largest offsets from the still view over two seconds: per camera axis in metres, and the
    // largest angle in degrees.
    struct Excursion {
        Vector3 position{0.f};
        float degrees = 0.f;
    };
    Excursion Run() {
        Excursion most;
        for (int frame = 0; frame < 120; ++frame) {
            engine.Tick();
            // The target is turned by 30 degrees, so world axes would mix the sideways and forward
            // shake; the inverse rotation brings the offset into the camera's own axes.
            const Vector3 local = glm::inverse(stillRotation) * (CameraPosition() - stillPosition);
            most.position = glm::max(most.position, glm::abs(local));
            const float angle = glm::degrees(
                glm::angle(glm::normalize(glm::inverse(stillRotation) * camera->transform().Rotation())));
            // A quaternion and its negative are the same turn but may give 350 and 10 degrees, so
            // the smaller one counts.
            most.degrees = std::max(most.degrees, std::min(angle, 360.f - angle));
        }
        return most;
    }

    engine::VirtualCamera* virtualCamera = nullptr;
    Vector3 stillPosition{0.f};
    engine::Quaternion stillRotation;
};

TEST_F(CameraNoiseTest, NoAmplitudeKeepsTheCameraStill) {
    const Excursion most = Run();
    EXPECT_EQ(most.position, Vector3(0.f));
    EXPECT_EQ(most.degrees, 0.f);
}

TEST_F(CameraNoiseTest, AnAmplitudeShakesTheCameraWithinItAndResettingItStillsTheCamera) {
    virtualCamera->noise.AmplitudeGain = 2.f;
    virtualCamera->noise.PositionAmplitude = {0.1f, 0.2f, 0.05f};
    virtualCamera->noise.RotationAmplitude = {1.f, 2.f, 0.5f};
    // The gain multiplies the amplitudes: 2 * (0.1, 0.2, 0.05) allows 0.2, 0.4 and 0.1 m.
    const Vector3 limit = virtualCamera->noise.PositionAmplitude * 2.f;
    // The three angles add up at most to this one rotation.
    const float angleLimit = 2.f * (1.f + 2.f + 0.5f);

    const Excursion most = Run();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(most.position[axis], limit[axis] + 1e-5f) << "axis " << axis;
        // The lower bound makes the test fail for an axis that hardly moves, which the upper limit
        // alone would accept.
        EXPECT_GT(most.position[axis], 0.1f * limit[axis]) << "axis " << axis;
    }
    EXPECT_LE(most.degrees, angleLimit + 1e-3f);
    EXPECT_GT(most.degrees, 0.1f);

    virtualCamera->noise.AmplitudeGain = 0.f;
    engine.Tick();
    ExpectNear(CameraPosition(), stillPosition, kTolerance);
}

}  // namespace
