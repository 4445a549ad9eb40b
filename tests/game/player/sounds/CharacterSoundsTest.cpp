/*
 * Checks which of the player's sounds start, and how often, by counting the busy audio items that
 * hold a given clip. The fixture hands the player a sound asset of its own, and the tests then
 * drive the player by stick, jump calls, placements and a collected item. Counts add up over a
 * whole test, so an expectation builds on the ones before it. Delays are turned into frame counts
 * from the engine's time step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Instantiate.h"
#include "extension/PoolObjects.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "game/data/ItemData.h"
#include "game/items/Item.h"
#include "game/player/presentation/CharacterSoundConfigP.h"
#include "tests/game/player/support/PlayerWorld.h"

using engine::AudioClip;
using VornExtension::Audio::AudioItem;
using VornExtension::Audio::AudioManager;

namespace {

// The player world with silent audio and the game's audio manager; every list of the player's sound
// asset holds one clip of its own, a minute long so that each play keeps its player busy to the end of
// the test. A landing puff sits at the player's feet.
class CharacterSoundsTest : public ::testing::Test, public PlayerWorld {
  protected:
    CharacterSoundsTest() {
        // Comes first because the prefab load below and the item load in the last test need the
        // content root and the registered types.
        UseGameContent();
        engine::AudioSystem::Install(engine, false);
        engine::GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Audio/AudioManager");
        EXPECT_NE(prefab, nullptr);
        audio = engine::Instantiate(*prefab)->GetComponent<AudioManager>();

        sounds->footStepRunSounds = {Clip()};
        sounds->jumpSounds = {Clip()};
        sounds->landingSounds = {Clip()};
        sounds->hardLandingSounds = {Clip()};
        sounds->SupperJump = Clip();
        sounds->Collect = Clip();
        AddPlayer();
        player->soundConfigs = sounds;
        player->walkDelay = WalkDelay;
        engine::GameObject* puffObject = Child(player->gameObject(), "LandPuff");
        // With the object inactive, both flags are set before the particle system wakes, so the
        // puff does not start by itself and a playing puff tells of a landing.
        puffObject->SetActive(false);
        puff = puffObject->AddComponent<engine::ParticleSystem>();
        puff->playOnAwake = false;
        puff->looping = false;
        puffObject->SetActive(true);
        player->landParticle = engine::Ref<engine::ParticleSystem>(puff);
        engine.RunFrames(3);
    }

    // Each call makes a separate clip. The samples are alike, but Plays compares pointers, so a
    // jump is not mistaken for a landing.
    static std::shared_ptr<AudioClip> Clip() {
        return AudioClip::Create(std::vector<float>(60 * AudioClip::kMixRate, 0.5f), 1, AudioClip::kMixRate);
    }

    // How many times the clip was started as an effect.
    int Plays(const std::shared_ptr<AudioClip>& clip) const {
        int plays = 0;
        // Two starts of one clip count as 2 because each keeps an item busy; a clip that ended
        // during the test would drop out of the count.
        for (AudioItem* item : audio->gameObject().GetComponentsInChildren<AudioItem>(true))
            if (!item->IsFree() && item->Source().clip == clip) ++plays;
        return plays;
    }
    int Steps() const { return Plays(sounds->footStepRunSounds.front()); }
    // Frames that cover `seconds` of game time.
    static int FramesOf(float seconds) {
        // Rounds to the nearest frame, since a cast alone would cut a quotient such as 14.9999 to
        // 14. At 60 frames a second, 0.25 s gives 15.
        return static_cast<int>(std::lround(seconds / engine::Time::DeltaTime()));
    }

    static constexpr float WalkDelay = 0.25f;
    AudioManager* audio = nullptr;
    std::shared_ptr<CharacterSoundConfigP> sounds = std::make_shared<CharacterSoundConfigP>();
    engine::ParticleSystem* puff = nullptr;
};

TEST_F(CharacterSoundsTest, FootstepsArePacedAndWaitAFullDelayAfterAirOrAVehicle) {
    stick = engine::Vector2{0.f, 1.f};
    engine.Tick();
    EXPECT_EQ(Steps(), 1) << "the first step comes at once";
    // The two runs bracket the next step: with a delay of 15 frames, the count must still be 1
    // after 13 frames and be 2 after 16.
    engine.RunFrames(FramesOf(WalkDelay) - 2);
    EXPECT_EQ(Steps(), 1);
    engine.RunFrames(3);
    EXPECT_EQ(Steps(), 2);

    player->NormalJump();
    engine.Tick();
    ASSERT_FALSE(player->IsGrounded());
    // The cap makes a player who stays in the air fail the assertion below instead of looping
    // forever. The stick is still held, so walking resumes on landing.
    for (int frame = 0; frame < 120 && !player->IsGrounded(); ++frame)
        engine.Tick();
    ASSERT_TRUE(player->IsGrounded());
    EXPECT_EQ(Steps(), 2) << "no steps in the air";
    engine.RunFrames(FramesOf(WalkDelay) - 2);
    EXPECT_EQ(Steps(), 2) << "the pacing started anew with the last step in the air";
    engine.RunFrames(3);
    EXPECT_EQ(Steps(), 3);

    player->SetHasVehicle(true);
    // Lasts four walk delays, so steps that went on in the vehicle would show in the count.
    engine.RunFrames(FramesOf(1.f));
    EXPECT_EQ(Steps(), 3) << "a vehicle makes no steps";
    player->SetHasVehicle(false);
    engine.RunFrames(FramesOf(WalkDelay) - 2);
    EXPECT_EQ(Steps(), 3);
    engine.RunFrames(3);
    EXPECT_EQ(Steps(), 4);
}

struct LandingCase {
    const char* name;
    float height;  // of the drop
    bool hard;
    bool puff;
};
void PrintTo(const LandingCase& c, std::ostream* os) {
    *os << c.name;
}

class LandingSoundTest : public CharacterSoundsTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingSoundTest, EachLandingPlaysItsClipAndOnlyRealOnesPuff) {
    const LandingCase& c = GetParam();
    player->SetPosition(engine::Vector3{0.f, c.height, 0.f}, engine::IdentityRotation);
    // The loop below ends as soon as IsGrounded is true, so these frames let the state catch up
    // with the drop; a value left from standing would end it at once.
    engine.RunFrames(3);
    for (int frame = 0; frame < 600 && !player->IsGrounded(); ++frame)
        engine.Tick();
    ASSERT_TRUE(player->IsGrounded());
    EXPECT_EQ(Plays(sounds->hardLandingSounds.front()), c.hard ? 1 : 0);
    EXPECT_EQ(Plays(sounds->landingSounds.front()), c.hard ? 0 : 1);
    EXPECT_EQ(puff->IsPlaying(), c.puff);
}

// The soft and normal drops share a clip and differ in the puff, while the normal and hard ones
// share the puff and differ in the clip, so the two choices are checked apart.
INSTANTIATE_TEST_SUITE_P(Drops, LandingSoundTest,
                         ::testing::Values(LandingCase{"Soft", 1.2f, false, false},
                                           LandingCase{"Normal", 4.f, false, true},
                                           LandingCase{"Hard", 15.f, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// No frame runs between a call and its count, so each clip has to start within the call itself.
TEST_F(CharacterSoundsTest, JumpsAndCollectingPlayTheirClips) {
    player->NormalJump();
    EXPECT_EQ(Plays(sounds->jumpSounds.front()), 1);
    EXPECT_EQ(Plays(sounds->SupperJump), 0);
    player->SupperJump(12.f);
    EXPECT_EQ(Plays(sounds->jumpSounds.front()), 2) << "a spring's jump is a jump too";
    EXPECT_EQ(Plays(sounds->SupperJump), 1);

    const auto apple = engine::Resources::LoadAsset<ItemData>("Datas/Items/Apple");
    ASSERT_TRUE(apple && apple->Prefab);
    player->Collect(*VornExtension::PoolObjects::Ins()->Spawn(*apple->Prefab->GetComponent<Item>()));
    EXPECT_EQ(Plays(sounds->Collect), 1);
}

}  // namespace
