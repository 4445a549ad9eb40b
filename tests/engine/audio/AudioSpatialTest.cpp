/*
 * Tests how the place of a sound changes its loudness on each side. The rolloff curve is checked
 * by itself first, then a source's CurrentGain against a listener in the scene, where distance,
 * side and spatialBlend act together. A final check turns the listener to show that sides are
 * measured from where it faces.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioTestWorld.h"

using engine::AudioRolloffMode;
using engine::Vector3;

namespace {

class AudioSpatialTest : public AudioTestWorld {
  protected:
    // Linear rolloff from 0 to 10 makes the fade easy to work out as 1 - distance / 10. Nothing
    // calls Play, since CurrentGain can be read without it.
    engine::AudioSource* Placed(Vector3 position, float blend) {
        engine::AudioSource* source = MakeSource("Sound", Tone(1.0));
        source->transform().SetPosition(position);
        source->spatialBlend = blend;
        source->rolloffMode = AudioRolloffMode::Linear;
        source->minDistance = 0.f;
        source->maxDistance = 10.f;
        return source;
    }
};

TEST(AudioRolloffTest, AttenuationFromMinToMaxDistance) {
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float attenuation;
    };
    // With a range of 2 to 20, the logarithmic curve is 2 / distance, so 4 gives 0.5 and 20 gives
    // 0.1. The linear one is (20 - distance) / 18, so 11 gives 0.5. Both are 1 inside the minimum,
    // but past the maximum the logarithmic curve stays at 0.1 while the linear one is silent.
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 0.5f, 1.f},   {AudioRolloffMode::Logarithmic, 2.f, 1.f},
        {AudioRolloffMode::Logarithmic, 4.f, 0.5f},   {AudioRolloffMode::Logarithmic, 20.f, 0.1f},
        {AudioRolloffMode::Logarithmic, 100.f, 0.1f},  // held from maxDistance on
        {AudioRolloffMode::Linear, 0.5f, 1.f},        {AudioRolloffMode::Linear, 2.f, 1.f},
        {AudioRolloffMode::Linear, 11.f, 0.5f},       {AudioRolloffMode::Linear, 20.f, 0.f},
        {AudioRolloffMode::Linear, 100.f, 0.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::RolloffAttenuation(c.mode, c.distance, 2.f, 20.f), c.attenuation, 1e-6f)
            << static_cast<int>(c.mode) << " at " << c.distance << " m";
    // A maximum below the minimum must not produce a negative or inverted fade: at 5, beyond both
    // limits, the result is 0.
    EXPECT_EQ(engine::RolloffAttenuation(AudioRolloffMode::Linear, 5.f, 4.f, 1.f), 0.f) << "max inside min";
}

TEST_F(AudioSpatialTest, DistanceFadesAndTheSideOfTheListenerPans) {
    auto* listener = engine::GameObject::Create("Camera")->AddComponent<engine::AudioListener>();
    // The listener stands away from the origin, so a gain computed from world position instead of
    // relative position would fail.
    listener->transform().SetPosition({0.f, 0.f, 10.f});
    struct Case {
        Vector3 position;
        float blend;
        float left, right;
    };
    // Full blend at 5 to the right fades to 0.5 and pans fully, which leaves 0 on the left. Half
    // blend moves the fade only half way from 1, to 0.75, and the pan takes half of that from the
    // left, giving 0.375.
    const Case cases[] = {
        {{0.f, 0.f, 10.f}, 1.f, 1.f, 1.f},        // at the listener
        {{5.f, 0.f, 10.f}, 1.f, 0.f, 0.5f},       // right of it, half way to maxDistance
        {{-5.f, 0.f, 10.f}, 1.f, 0.5f, 0.f},      // left
        {{0.f, 0.f, 15.f}, 1.f, 0.5f, 0.5f},      // ahead: no pan
        {{5.f, 0.f, 10.f}, 0.5f, 0.375f, 0.75f},  // half spatial: half the fade, half the pan
        {{50.f, 0.f, 10.f}, 0.f, 1.f, 1.f},       // flat sounds ignore the listener
    };
    for (const Case& c : cases) {
        const engine::StereoGain gain = Placed(c.position, c.blend)->CurrentGain();
        EXPECT_NEAR(gain.left, c.left, 1e-5f) << c.position.x << "," << c.position.z << " blend " << c.blend;
        EXPECT_NEAR(gain.right, c.right, 1e-5f)
            << c.position.x << "," << c.position.z << " blend " << c.blend;
    }

    // After half a turn about the vertical axis, the source at +5 on x lies to the listener's
    // left.
    listener->transform().SetEulerAngles({0.f, 180.f, 0.f});  // turned round: the sides swap
    const engine::StereoGain turned = Placed({5.f, 0.f, 10.f}, 1.f)->CurrentGain();
    EXPECT_NEAR(turned.left, 0.5f, 1e-5f);
    EXPECT_NEAR(turned.right, 0.f, 1e-5f);
}

}  // namespace
