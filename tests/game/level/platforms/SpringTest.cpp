#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "extension/RecylableObject.h"
#include "extension/animation/SpringAnimation.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/GameAudioConfigP.h"
#include "game/flow/GameConfigsP.h"
#include "game/level/platforms/SpringBombP.h"
#include "game/level/platforms/SpringP.h"
#include "tests/game/level/platforms/PlatformWorld.h"
#include "tests/support/ExpectVector.h"

using engine::GameObject;
using engine::Vector3;
using VornExtension::Animation::SpringAnimation;

namespace {

// A spring pad 2 m square whose top is 0.4 m above the floor, 4 m ahead of the player, with the game's
// audio manager and a spring clip in the session's configs.
class SpringTest : public PlatformWorld {
  protected:
    SpringTest() {
        UseGameContent();
        engine::AudioSystem::Install(engine, false);
        GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Audio/AudioManager");
        audio = engine::Instantiate(*prefab)->GetComponent<VornExtension::Audio::AudioManager>();
        gameplay->configs = std::make_shared<GameConfigsP>();
        gameplay->configs->Audio = std::make_shared<GameAudioConfigP>();
        gameplay->configs->Audio->Spring = engine::AudioClip::Create(
            std::vector<float>(engine::AudioClip::kMixRate, 0.5f), 1, engine::AudioClip::kMixRate);
    }

    template <class Spring>
    Spring& Pad() {
        GameObject& pad = Box("Pad", {0.f, 0.2f, 4.f}, {2.f, 0.4f, 2.f})->gameObject();
        bounce = pad.AddComponent<SpringAnimation>();
        auto* spring = pad.AddComponent<Spring>();
        spring->force = 12.f;
        return *spring;
    }

    // Drops the player onto the pad from a little above it and follows the flight up to its top: how high
    // it rose from where it turned upward (the ground cast finds the pad a little before the capsule does).
    float DropOnPad() {
        Teleport({0.f, 1.5f, 4.f});
        float lowest = Position().y;
        padSwell = 0.f;
        bool rising = false;
        for (int frame = 0; frame < 120; ++frame) {
            engine.Tick();
            padSwell = std::max(padSwell, bounce->transform().LocalScale().x);
            const float vy = player->CharVelocity().y;
            if (!rising) lowest = std::min(lowest, Position().y);
            if (vy > 0.f) rising = true;
            if (rising && vy <= 0.f) return Position().y - lowest;
        }
        return 0.f;
    }

    int Sounding() const {
        int count = 0;
        for (const auto* item :
             audio->gameObject().GetComponentsInChildren<VornExtension::Audio::AudioItem>(true))
            if (!item->IsFree()) ++count;
        return count;
    }

    VornExtension::Audio::AudioManager* audio = nullptr;
    SpringAnimation* bounce = nullptr;
    // The largest scale of the pad's bounce during the last drop.
    float padSwell = 0.f;
};

TEST_F(SpringTest, LandingLaunchesThePlayerBouncesAndSoundsButNeverCountsAsGround) {
    Pad<SpringP>();
    engine.RunFrames(2);
    player->DoubleJumpOn = true;
    player->SetJumpCount(1);
    const float force = 12.f;
    const float gravity = configs->Gravity;

    const float rise = DropOnPad();

    // Launched at `force`: the rise is force² / 2g, within a frame of motion.
    EXPECT_NEAR(rise, force * force / (2.f * gravity), force / 60.f);
    EXPECT_EQ(player->JumpCount(), 1) << "the landing on the pad is not ground";
    EXPECT_NEAR(padSwell, bounce->scaleUp.x, 0.02f) << "the pad bounces";
    EXPECT_EQ(Sounding(), 1) << "one launch, one sound";
}

TEST_F(SpringTest, APlainSpringFindsTheBounceOnItsObjectUnlessOneIsGiven) {
    SpringP& found = Pad<SpringP>();
    SpringP& given = Pad<SpringP>();
    auto* elsewhere = Object("Elsewhere")->AddComponent<SpringAnimation>();
    given.anim = engine::Ref<SpringAnimation>(elsewhere);
    engine.RunFrames(2);
    EXPECT_EQ(found.anim.Get(), found.gameObject().GetComponent<SpringAnimation>());
    EXPECT_EQ(given.anim.Get(), elsewhere);
}

TEST_F(SpringTest, ABombSpringLaunchesExplodesAndIsGoneUntilTheNextRevival) {
    SpringBombP& bomb = Pad<SpringBombP>();
    GameObject* blast = Object("Blast");
    blast->SetActive(false);
    bomb.exploreEffect =
        engine::Ref<VornExtension::RecylableObject>(blast->AddComponent<VornExtension::RecylableObject>());
    bomb.anim = engine::Ref<SpringAnimation>(bounce);
    engine.RunFrames(2);

    EXPECT_GT(DropOnPad(), 2.f) << "launched";
    EXPECT_FALSE(bomb.gameObject().ActiveSelf());
    // The template stays inactive; the pool hands out a copy.
    GameObject* spawned = GameObject::Find("Blast(Clone)");
    ASSERT_NE(spawned, nullptr) << "an explosion from the pool";
    ExpectNear(spawned->transform().Position(), bomb.transform().Position(), 1e-4f, "where the bomb stood");

    // Still gone after the player lands on the floor below and stands there.
    RunSeconds(2.0);
    EXPECT_FALSE(bomb.gameObject().ActiveSelf());

    player->Die(true);
    player->Revive();
    EXPECT_TRUE(bomb.gameObject().ActiveSelf());
    EXPECT_GT(DropOnPad(), 2.f) << "armed again";
}

}  // namespace
