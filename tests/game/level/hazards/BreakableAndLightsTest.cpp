/*
 * Checks two hazards: an object that breaks with or without a pooled effect, and a light that
 * switches at random intervals. The first test compares the effects in use before and after each
 * kind of break. The second records the game time of each switch over many frames and judges the
 * gaps between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "game/level/hazards/BreakableObject.h"
#include "game/level/hazards/FlickeringLights.h"
#include "tests/game/level/hazards/HazardsWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

TEST_F(HazardsWorld, ABreakShattersWithItsEffectAtItsPointAndASilentBreakLeavesNothing) {
    VornExtension::RecylableObject& splinters = Template("Splinters");
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "SetBreak" : "Break");
        GameObject* door = Object("Door", {3.f, 1.f, 0.f});
        GameObject* point = Child(*door, "EffectPoint");
        // The offset puts the point at (3, 1.5, -1), away from the door's (3, 1, 0), so an effect
        // placed at the door would be noticed.
        point->transform().SetLocalPosition({0.f, 0.5f, -1.f});
        auto* breakable = door->AddComponent<BreakableObject>();
        breakable->effect = engine::Ref<VornExtension::RecylableObject>(&splinters);
        breakable->effectPoint = engine::Ref<engine::Transform>(&point->transform());
        // Splinters of the first pass may still be in use in the second, so the check is on the
        // difference and not on the total.
        const size_t before = InUse(splinters).size();

        if (silent) {
            breakable->SetBreak();
        } else {
            breakable->Break();
        }

        EXPECT_FALSE(door->ActiveSelf());
        const auto effects = InUse(splinters);
        ASSERT_EQ(effects.size(), before + (silent ? 0u : 1u));
        if (!silent) {
            EXPECT_EQ(effects.back()->transform().Position(), point->transform().Position());
        }
    }
}

// Every switch comes between minTime and maxTime game seconds after the previous one.
TEST_F(HazardsWorld, ALightSwitchesAtIntervalsDrawnBetweenItsTimes) {
    GameObject* lamp = Object("Lamp");
    auto* light = lamp->AddComponent<engine::Light>();
    auto* flicker = lamp->AddComponent<FlickeringLights>();
    flicker->light = engine::Ref<engine::Light>(light);
    flicker->minTime = 0.2f;
    flicker->maxTime = 0.6f;

    std::vector<float> switches;
    bool wasOn = light->IsEnabled();
    // 600 frames are about 10 s. Even with the longest gaps, 0.6 s and a frame, that gives some 16
    // switches, well above the 10 required.
    for (int frame = 0; frame < 600; ++frame) {
        engine.Tick();
        if (light->IsEnabled() != wasOn) switches.push_back(engine::Time::GameTime());
        wasOn = light->IsEnabled();
    }
    ASSERT_GE(switches.size(), 10u);
    float shortest = 1e9f;
    float longest = 0.f;
    // Starts at the second switch, as a gap needs two recorded times; the wait before the first
    // switch is not judged.
    for (size_t i = 1; i < switches.size(); ++i) {
        shortest = std::min(shortest, switches[i] - switches[i - 1]);
        longest = std::max(longest, switches[i] - switches[i - 1]);
    }
    // A switch waits for the frame after its time is up.
    const float frame = 1.f / 60.f;
    EXPECT_GE(shortest, flicker->minTime - 1e-4f);
    EXPECT_LE(longest, flicker->maxTime + frame + 1e-4f);
    // Frame rounding alone spreads fixed intervals by about 0.017 s, so a spread above 0.1 s has
    // to come from the draw.
    EXPECT_LT(shortest + 0.1f, longest) << "the intervals are drawn, not fixed";
}

}  // namespace
