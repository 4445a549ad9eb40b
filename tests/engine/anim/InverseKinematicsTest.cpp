/*
 * Checks how FullBodyIK and FootGrounding correct the pose that a rig gives, by comparing world
 * positions and rotations of hands, feet and hips after whole engine frames. Each test builds a
 * fresh character, adds the component under test, sets its goals and then runs frames. Hands are
 * drawn to a fixed point or to a transform, while feet follow ground heights invented by a probe
 * callback, so no physics scene is needed. Expected values follow from the model's plain limb
 * lengths.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/FootGrounding.h"
#include "engine/anim/FullBodyIK.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/engine/anim/RigTestModel.h"

using engine::RigBone;
using engine::Vector3;

namespace {

using anim_test::RigModel;

class InverseKinematics : public anim_test::AnimFixture {
  protected:
    // Measures the distance between the two points, so the tolerance is a radius and not a limit
    // for each axis.
    static void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance,
                           const std::string& label) {
        EXPECT_NEAR(glm::length(actual - expected), 0.f, tolerance)
            << label << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
    }
};

TEST_F(InverseKinematics, AHandEffectorPullsTheHandToItsTargetByItsWeight) {
    // The right shoulder is at (0.25, 1.5, 0); the arm hangs 0.6 m straight down to (0.25, 0.9, 0).
    const Vector3 shoulder{0.25f, 1.5f, 0};
    const Vector3 hanging{0.25f, 0.9f, 0};
    struct Case {
        const char* name;
        Vector3 target;
        // Blends the hand from where it hangs towards the target: at 0.5 the height is halfway
        // from 0.9 to 1.3, so 1.1, and the depth is half of 0.35.
        float weight;
        // For the target 2 m in front of the shoulder this is 0.6 m ahead, the full length of the
        // arm.
        Vector3 expected;
    };
    const Case cases[] = {
        {"reachable in front", {0.25f, 1.3f, 0.35f}, 1.f, {0.25f, 1.3f, 0.35f}},
        {"reachable, out and up", {0.6f, 1.6f, 0.1f}, 1.f, {0.6f, 1.6f, 0.1f}},
        {"weight 0 keeps the pose", {0.25f, 1.3f, 0.35f}, 0.f, hanging},
        {"half weight goes half way", {0.25f, 1.3f, 0.35f}, 0.5f, {0.25f, 1.1f, 0.175f}},
        {"out of reach: the arm points at it", {0.25f, 1.5f, 2.f}, 1.f, {0.25f, 1.5f, 0.6f}},
    };
    for (const Case& c : cases) {
        RigModel model = RigModel::Build();
        auto* ik = model.root->AddComponent<engine::FullBodyIK>();
        ik->rightHandEffector.position = c.target;
        ik->rightHandEffector.positionWeight = c.weight;
        // Two frames, to catch a solve that starts from its own last result: the half-weighted
        // hand would then climb on to 1.2 instead of staying at 1.1.
        engine.RunFrames(2);
        const engine::Transform& elbow = model.Bone(RigBone::RightLowerArm);
        const engine::Transform& hand = model.Bone(RigBone::RightHand);
        ExpectNear(hand.Position(), c.expected, 1e-3f, c.name);
        // Both arm segments must keep their 0.3 m: the hand gets there by turning joints, never by
        // stretching bones.
        EXPECT_NEAR(glm::length(elbow.Position() - shoulder), 0.3f, 1e-4f) << c.name;
        EXPECT_NEAR(glm::length(hand.Position() - elbow.Position()), 0.3f, 1e-4f) << c.name;
        // Only asked where the arm is clearly bent. Close to its full 0.6 m it is nearly straight,
        // and the elbow has no clear side.
        if (c.weight > 0 && glm::length(c.target - shoulder) < 0.55f) {
            EXPECT_LT(elbow.Position().z, hand.Position().z) << c.name << ": the elbow bends back";
        }
        ExpectNear(model.Bone(RigBone::LeftHand).Position(), {-0.25f, 0.9f, 0}, 1e-5f, "the other hand");
        engine::GameObject::Destroy(model.root);
    }
}

TEST_F(InverseKinematics, AnEffectorTargetIsFollowedInPositionAndRotation) {
    RigModel model = RigModel::Build();
    auto* ik = model.root->AddComponent<engine::FullBodyIK>();
    engine::Transform& grip = engine::GameObject::Create("Grip")->transform();
    grip.SetPosition({0.3f, 1.2f, 0.3f});
    grip.SetEulerAngles({0, 90, 30});
    ik->rightHandEffector.target = &grip;
    ik->rightHandEffector.positionWeight = 1.f;
    ik->rightHandEffector.rotationWeight = 1.f;
    engine.RunFrames(1);
    // A reference and not a copy, so the later checks read the pose of the latest frame.
    const engine::Transform& hand = model.Bone(RigBone::RightHand);
    ExpectNear(hand.Position(), grip.Position(), 1e-3f, "position");
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_GT(std::abs(glm::dot(hand.Rotation(), grip.Rotation())), 0.9999f);

    // A moving target is followed every frame; the rig restores the arm each frame, so nothing drifts.
    grip.SetPosition({0.1f, 1.3f, 0.35f});
    engine.RunFrames(1);
    ExpectNear(hand.Position(), grip.Position(), 1e-3f, "moved");
    ik->rightHandEffector.positionWeight = 0.f;
    ik->rightHandEffector.rotationWeight = 0.f;
    engine.RunFrames(1);
    ExpectNear(hand.Position(), {0.25f, 0.9f, 0}, 1e-5f, "released");
}

TEST_F(InverseKinematics, FootGroundingPutsTheFeetOnTheGroundUnderThem) {
    // Feet rest 0.1 m above the model's origin, their soles 0.1 m below the foot bones.
    struct Case {
        const char* name;
        // World height of the ground below this foot; nullopt makes the probe report no hit.
        std::optional<float> groundLeft;
        std::optional<float> groundRight;
        float weight;
        // Ground height times weight plus the 0.1 m from sole to foot bone: a 0.2 m step at weight
        // 0.5 gives 0.2.
        float leftFoot;
        float rightFoot;
        // The hips sink by the deeper of the two drops so that the lower foot can reach, 0.15 m
        // giving 0.85. A step up leaves them at 1 m and is taken by bending the leg.
        float hips;
    };
    const Case cases[] = {
        {"flat ground under the soles", 0.f, 0.f, 1.f, 0.1f, 0.1f, 1.f},
        {"a step up under the left foot", 0.2f, 0.f, 1.f, 0.3f, 0.1f, 1.f},
        {"a drop under the right foot lowers the body", 0.f, -0.15f, 1.f, 0.1f, -0.05f, 0.85f},
        {"lower ground under both", -0.1f, -0.1f, 1.f, 0.f, 0.f, 0.9f},
        {"a half-weighted step goes half way", 0.2f, 0.f, 0.5f, 0.2f, 0.1f, 1.f},
        {"a step higher than maxStep is not climbed", 0.6f, 0.f, 1.f, 0.1f, 0.1f, 1.f},
        {"nothing under the feet", std::nullopt, std::nullopt, 1.f, 0.1f, 0.1f, 1.f},
    };
    for (const Case& c : cases) {
        RigModel model = RigModel::Build();
        auto* grounding = model.root->AddComponent<engine::FootGrounding>();
        grounding->maxStep = 0.4f;
        grounding->footHeight = 0.1f;
        grounding->weight = c.weight;
        // Holds the case by reference, which is sound because the table outlives each model built
        // in the loop.
        grounding->SetProbe([&c](const Vector3& origin, const Vector3& direction, float distance, int,
                                 engine::GroundHit& hit) {
            EXPECT_EQ(direction, engine::Vectors::Down);
            // The left leg hangs at x = -0.12 and the right at 0.12, so the sign tells which foot
            // is asking.
            const std::optional<float> ground = origin.x < 0 ? c.groundLeft : c.groundRight;
            // Behaves like a downward ray of limited length: ground above its start or beyond its
            // end is a miss.
            if (!ground || *ground > origin.y || *ground < origin.y - distance) return false;
            hit.point = {origin.x, *ground, origin.z};
            return true;
        });
        engine.RunFrames(2);
        EXPECT_NEAR(model.Bone(RigBone::LeftFoot).Position().y, c.leftFoot, 1e-3f) << c.name;
        EXPECT_NEAR(model.Bone(RigBone::RightFoot).Position().y, c.rightFoot, 1e-3f) << c.name;
        EXPECT_NEAR(model.Bone(RigBone::Hips).Position().y, c.hips, 1e-4f) << c.name;
        EXPECT_NEAR(model.Bone(RigBone::LeftFoot).Position().x, -0.12f, 1e-3f)
            << c.name << ": stays under the hip";
        engine::GameObject::Destroy(model.root);
    }
}

TEST_F(InverseKinematics, FootGroundingUsesTheWiredProbeAndTurnsFeetToTheSlope) {
    RigModel model = RigModel::Build();
    auto* grounding = model.root->AddComponent<engine::FootGrounding>();
    grounding->footHeight = 0.1f;
    const Vector3 slope = glm::normalize(Vector3(0, 1, 0.3f));
    // No probe is set on the component itself, so it has to fall back to this shared one. The
    // slope is captured by value, which keeps the callback independent of this test's locals.
    engine::FootGrounding::SetDefaultProbe(
        [slope](const Vector3& origin, const Vector3&, float, int layerMask, engine::GroundHit& hit) {
            EXPECT_EQ(layerMask, 4);
            hit.point = {origin.x, 0.05f, origin.z};
            hit.normal = slope;
            return true;
        });
    grounding->layerMask = 4;
    engine.RunFrames(1);
    // The ground at 0.05 plus the foot height of 0.1.
    EXPECT_NEAR(model.Bone(RigBone::LeftFoot).Position().y, 0.15f, 1e-3f);
    // The dot product of two unit vectors above 0.9999 leaves less than one degree between the
    // foot's up axis and the slope's normal.
    EXPECT_GT(glm::dot(model.Bone(RigBone::RightFoot).Rotation() * engine::Vectors::Up, slope), 0.9999f);
}

}  // namespace
