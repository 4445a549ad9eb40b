#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "game/bots/scares/RayFire.h"
#include "game/level/hazards/FlickeringLights.h"
#include "tests/game/bots/scares/ScaresWorld.h"

namespace {

// World 3's haunted hall on its own, the player walking it from its checkpoint to its far end with the stick
// held forward: the ghost, the dead lamp and the bursting wall each scare once, and the wall lamps flicker.
class HauntedHallTest : public ScaresWorld {
  protected:
    // The hall stands clear of the player's start at the origin, as room 3 stands in its world.
    static constexpr float Offset = 20.f;
    // A little before the hall's far end (local z +10), and its checkpoint's start point.
    static constexpr float FarEnd = Offset + 9.6f;
    static constexpr float Start = Offset - 4.3f;

    HauntedHallTest() {
        room = engine::Instantiate(*engine::Resources::LoadPrefab("Rooms/World3/w3_room_3"));
        room->transform().SetPosition({0.f, 0.f, Offset});
        engine.RunFrames(2);
        player->SetPosition(engine::Vector3{0.f, 0.f, Start}, engine::IdentityRotation);
        engine.RunFrames(2);
        lamps = room->GetComponentsInChildren<FlickeringLights>();
        burst = room->GetComponentInChildren<RayFire>();
    }

    // Walks along z with the stick until past `z` (forward) or before it (back); counts the frames the
    // wall held the player and every switch of the wall lamps.
    bool Walk(float z, bool forward) {
        stick = engine::Vector2{0.f, forward ? 1.f : -1.f};
        std::vector<bool> was;
        for (const FlickeringLights* lamp : lamps)
            was.push_back(lamp->light->IsEnabled());
        const bool arrived = RunUntil(
            [&] {
                if (burst->IsHolding()) ++heldFrames;
                for (size_t i = 0; i < lamps.size(); ++i)
                    if (lamps[i]->light->IsEnabled() != was[i]) {
                        ++lampSwitches[i];
                        was[i] = !was[i];
                    }
                const float at = player->transform().Position().z;
                return forward ? at > z : at < z;
            },
            60 * 30);
        stick.reset();
        engine.RunFrames(2);
        return arrived;
    }

    engine::GameObject* room = nullptr;
    std::vector<FlickeringLights*> lamps;
    RayFire* burst = nullptr;
    int heldFrames = 0;
    std::vector<int> lampSwitches = std::vector<int>(16, 0);
};

TEST_F(HauntedHallTest, EachScareRunsOnceOnTheWayThroughAndTheWallLampsFlicker) {
    ASSERT_NE(burst, nullptr);
    ASSERT_FALSE(lamps.empty());
    ASSERT_LE(lamps.size(), lampSwitches.size());
    for (const FlickeringLights* lamp : lamps) {
        ASSERT_TRUE(lamp->light);
        EXPECT_EQ(lamp->light->type, engine::LightType::Point) << "a lamp, not a second sun";
    }
    const long before = MediumPulses();

    ASSERT_TRUE(Walk(FarEnd, true)) << "the hall is passable once the wall has burst";
    EXPECT_EQ(MediumPulses(), before + 2) << "the ghost and the lamp";
    EXPECT_GT(heldFrames, 0) << "the wall held the player";
    EXPECT_LT(heldFrames, static_cast<int>(RayFire::AttackDuration / Frame));
    for (size_t i = 0; i < lamps.size(); ++i)
        EXPECT_GT(lampSwitches[i], 0) << lamps[i]->gameObject().Name();

    // Back to the checkpoint and through once more: nothing scares again.
    const int held = heldFrames;
    ASSERT_TRUE(Walk(Start, false));
    ASSERT_TRUE(Walk(FarEnd, true));
    EXPECT_EQ(MediumPulses(), before + 2);
    EXPECT_EQ(heldFrames, held);
}

}  // namespace
