#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "game/level/hazards/GreateTrap.h"
#include "game/level/switches/TransformToggler.h"
#include "tests/game/level/hazards/HazardsWorld.h"

using engine::GameObject;
using engine::Vector3;
using VornExtension::Audio::AudioManager;

namespace {

constexpr float DoorTop = 2.f;

// A trapdoor whose top is 2 m above the floor, its two leaves swinging down by 90 degrees, and the game's
// audio manager, silent, to count the door's sound.
class TrapdoorTest : public HazardsWorld {
  protected:
    TrapdoorTest() {
        engine::AudioSystem::Install(engine, false);
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Audio/AudioManager");
        audio = engine::Instantiate(*prefab)->GetComponent<AudioManager>();

        GameObject& slab = Slab("Trapdoor", {0.f, DoorTop, 0.f})->gameObject();
        door = slab.AddComponent<GreateTrap>();
        for (float side : {-1.f, 1.f}) {
            GameObject* hinge = Child(slab, side < 0.f ? "HingeL" : "HingeR");
            auto* leaf = hinge->AddComponent<TransformToggler>();
            leaf->main = engine::Ref<engine::Transform>(&hinge->transform());
            leaf->timeOpen = 0.3f;
            leaf->openConfig.Angle = {0.f, 0.f, 90.f * side};
            (side < 0.f ? door->greatetrapL : door->greatetrapR) = engine::Ref<TransformToggler>(leaf);
            leaves.push_back(leaf);
        }
        // Long enough that every play is still going when the test counts.
        door->soundDoor = engine::AudioClip::Create(
            std::vector<float>(10 * engine::AudioClip::kMixRate, 0.5f), 1, engine::AudioClip::kMixRate);
        engine.Tick();
    }

    int SoundsPlaying() const {
        int playing = 0;
        for (const auto* item :
             audio->gameObject().GetComponentsInChildren<VornExtension::Audio::AudioItem>(true))
            if (!item->IsFree()) ++playing;
        return playing;
    }
    bool Solid() const { return door->gameObject().GetComponent<engine::BoxCollider>()->IsEnabled(); }
    float LeafAngle(int leaf) const {
        return engine::WrapAngle180(leaves[static_cast<size_t>(leaf)]->main->LocalEulerAngles().z);
    }

    // Stands the player on the closed door; returns the real time of the first landing report.
    float StepOn() {
        PlacePlayer({0.f, DoorTop + 0.05f, 0.f});
        engine.Tick();
        return engine::Time::RealTime();
    }

    AudioManager* audio = nullptr;
    GreateTrap* door = nullptr;
    std::vector<TransformToggler*> leaves;
};

// The door is reported every frame until its collider goes: many open steps, one sound, one opening.
// A delayed call counts the frame it was made in, so a step may come up to a frame before its time as
// read between frames; the checks before a step leave it three frames.
TEST_F(TrapdoorTest, ADoorOpensUnderThePlayerWithOneSoundAndIsClosedASecondAfterItsLastOpenStep) {
    ASSERT_TRUE(Solid());
    const float landedAt = StepOn();

    RunRealUntil(landedAt, GreateTrap::OpenDelay - 3.f * Frame);
    EXPECT_TRUE(Solid()) << "the door holds for a moment";
    EXPECT_NEAR(player->transform().Position().y, DoorTop, StandTolerance);
    RunRealUntil(landedAt, GreateTrap::OpenDelay + Frame);
    EXPECT_FALSE(Solid());
    EXPECT_TRUE(door->checkOpen);

    // The player falls through; the last report came in the frame before the collider went, so the last
    // open step comes OpenDelay later, and the door is closed CloseDelay after that.
    RunRealUntil(landedAt, 2.f * GreateTrap::OpenDelay + leaves[0]->timeOpen + Frame);
    EXPECT_EQ(SoundsPlaying(), 1);
    EXPECT_NEAR(LeafAngle(0), -90.f, 1.f);
    EXPECT_NEAR(LeafAngle(1), 90.f, 1.f);
    EXPECT_LT(player->transform().Position().y, DoorTop - 0.5f);
    RunRealUntil(landedAt, GreateTrap::OpenDelay + GreateTrap::CloseDelay - 3.f * Frame);
    EXPECT_FALSE(Solid());
    RunRealUntil(landedAt, GreateTrap::OpenDelay + GreateTrap::CloseDelay + Frame);
    EXPECT_TRUE(Solid());
    EXPECT_FALSE(door->checkOpen);
    RunRealUntil(landedAt, 2.f * GreateTrap::OpenDelay + GreateTrap::CloseDelay + 1.f);
    EXPECT_TRUE(Solid()) << "every open step came before the first close step";
    EXPECT_NEAR(LeafAngle(0), 0.f, 1.f);
    EXPECT_NEAR(LeafAngle(1), 0.f, 1.f);
    EXPECT_EQ(SoundsPlaying(), 1);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_LT(player->transform().Position().y, StandTolerance);

    // A new visit is a new opening, with its own sound.
    const float againAt = StepOn();
    RunRealUntil(againAt, GreateTrap::OpenDelay + 2.f * Frame);
    EXPECT_FALSE(Solid());
    EXPECT_EQ(SoundsPlaying(), 2);
}

TEST_F(TrapdoorTest, ARevivalClosesTheDoorAtOnceAndDropsTheStepsStillPending) {
    const float landedAt = StepOn();
    RunRealUntil(landedAt, GreateTrap::OpenDelay + 3.f * Frame);
    ASSERT_FALSE(Solid());

    // Revived on the door before its last open steps came.
    PlacePlayer({0.f, DoorTop + 0.05f, 0.f});
    player->Revive();
    EXPECT_TRUE(Solid());
    EXPECT_FALSE(door->checkOpen);
    EXPECT_NEAR(LeafAngle(0), 0.f, 1e-3f);
    EXPECT_NEAR(LeafAngle(1), 0.f, 1e-3f);
    const int sounds = SoundsPlaying();
    engine.RunFrames(3);
    EXPECT_TRUE(Solid()) << "no open step from before the revive";
    EXPECT_EQ(SoundsPlaying(), sounds);
}

}  // namespace
