#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/level/hazards/DisableObjectGround.h"
#include "tests/game/level/hazards/HazardsWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Three pads in a row, 5 m apart, each switching off its own wall; the first leads to the second, the
// second to the third, and the third back to the first. Only the first is lit at start.
class PadChainTest : public HazardsWorld {
  protected:
    PadChainTest() {
        for (int i = 0; i < 3; ++i) {
            GameObject& slab =
                Slab("Pad" + std::to_string(i), {5.f * static_cast<float>(i + 1), 0.5f, 0.f})->gameObject();
            pads[i] = slab.AddComponent<DisableObjectGround>();
            walls[i] = Object("Wall" + std::to_string(i), {5.f * static_cast<float>(i + 1), 5.f, 10.f});
            glows[i] = Child(slab, "Glow");
            pads[i]->target = engine::Ref<GameObject>(walls[i]);
            pads[i]->effect = engine::Ref<GameObject>(glows[i]);
        }
        for (int i = 0; i < 3; ++i)
            pads[i]->nextGround = engine::Ref<DisableObjectGround>(pads[(i + 1) % 3]);
        pads[0]->defaultActive = true;
        engine.Tick();
    }

    // Stands the player on the pad until it has been reported for a while.
    void StepOn(int pad) {
        PlacePlayer(pads[pad]->transform().Position() + Vector3{0.f, 0.2f, 0.f});
        engine.RunFrames(20);
    }

    std::array<DisableObjectGround*, 3> pads{};
    std::array<GameObject*, 3> walls{};
    std::array<GameObject*, 3> glows{};
};

TEST_F(PadChainTest, TheLitPadSwitchesItsTargetOffAndPassesTheLightOn) {
    EXPECT_TRUE(pads[0]->IsActivated() && glows[0]->ActiveSelf());
    EXPECT_FALSE(pads[1]->IsActivated() || glows[1]->ActiveSelf());

    // A dark pad does nothing.
    StepOn(1);
    EXPECT_TRUE(walls[1]->ActiveSelf());
    EXPECT_TRUE(pads[0]->IsActivated());

    // Standing on the lit pad passes the light on.
    StepOn(0);
    EXPECT_FALSE(walls[0]->ActiveSelf());
    EXPECT_FALSE(pads[0]->IsActivated() || glows[0]->ActiveSelf());
    EXPECT_TRUE(pads[1]->IsActivated() && glows[1]->ActiveSelf());
    EXPECT_TRUE(walls[1]->ActiveSelf());

    StepOn(1);
    StepOn(2);
    EXPECT_FALSE(walls[1]->ActiveSelf());
    EXPECT_FALSE(walls[2]->ActiveSelf());
    // The last pad leads back to the first.
    EXPECT_TRUE(pads[0]->IsActivated());
    EXPECT_FALSE(pads[2]->IsActivated());
    // Nothing of the chain comes back with a revive.
    player->Revive();
    EXPECT_FALSE(walls[0]->ActiveSelf() || walls[1]->ActiveSelf() || walls[2]->ActiveSelf());
}

TEST_F(PadChainTest, APadWithoutATargetOrANextPadCanNeverBeLit) {
    pads[1]->nextGround = nullptr;
    pads[2]->target = nullptr;
    for (int pad : {1, 2}) {
        pads[pad]->Active(true);
        EXPECT_FALSE(pads[pad]->IsActivated()) << pad;
        EXPECT_FALSE(glows[pad]->ActiveSelf()) << pad;
    }
    // Stepping on the first still passes on a light the next pad cannot take.
    StepOn(0);
    EXPECT_FALSE(walls[0]->ActiveSelf());
    EXPECT_FALSE(pads[1]->IsActivated());
    StepOn(1);
    EXPECT_TRUE(walls[1]->ActiveSelf());
}

}  // namespace
