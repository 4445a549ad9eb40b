/*
 * Kills, revives and places a player and checks both the player's own state and what it asks of
 * the services: analytics events, screens and vibrations. Dying acts at once and leaves one thing
 * for later, the offer of a way back, which is timed on the real clock. Reviving and placing act
 * within the call as well, apart from the animation state, which changes on the next frame. The
 * recorders are emptied after set-up, so their contents count from the start of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "extension/audio/AudioItem.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/IPlayerEnterTrigger.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/Rotator.h"
#include "game/player/presentation/CharacterSoundConfigP.h"
#include "game/player/triggers/IPlayerExitTrigger.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/game/player/support/PlayerWorld.h"
#include "tests/support/ServiceRecorder.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float Tolerance = 1e-3f;

// Records "<object>.Enter" and "<object>.Exit".
class VolumeProbe : public engine::Component, public IPlayerEnterTrigger, public IPlayerExitTrigger {
  public:
    // Add sets this as soon as it has made the component. The callbacks use it directly, so it
    // must be in place before the first contact.
    EventRecorder* events = nullptr;
    void OnPlayerEnter(PlayerP&) override { events->Record(EventRecorder::Contact::Enter, Name()); }
    void OnPlayerExit(PlayerP&) override { events->Record(EventRecorder::Contact::Exit, Name()); }
};

// A gameplay manager holding the player: capsule, graphic, shield, camera rig and trigger manager, activated
// and standing at the origin. What the player asks of the services is recorded from then on.
class PlayerDeathTest : public ::testing::Test, public PlayerWorld {
  protected:
    PlayerDeathTest() {
        engine::PlayerPrefs::DeleteAll();
        gameplay = GameObject::Create("Gameplay")->AddComponent<GameplayManagerP>();
        // Only its transform, the player's home, is used here; it never starts a session.
        gameplay->SetEnabled(false);

        // The player starts as a child of the gameplay manager, the parent it returns to on
        // revival.
        AddPlayer(&gameplay->transform());
        GameObject& body = player->gameObject();
        // The player and its trigger manager refer to each other, so both references have to be
        // set before frames run.
        auto* triggers = body.AddComponent<PlayerTriggerManager>();
        triggers->player = engine::Ref<PlayerP>(player);
        player->triggerManager = engine::Ref<PlayerTriggerManager>(triggers);
        rotator = Child(body, "Rotator")->AddComponent<Rotator>();
        player->rotator = engine::Ref<Rotator>(rotator);
        shield = Child(body, "Shield");
        player->shield = engine::Ref<GameObject>(shield);
        gameplay->player = engine::Ref<PlayerP>(player);
        engine.RunFrames(5);
        // Drops what the player asked for while starting up, so that tests can compare whole lists
        // and exact counts.
        services.Clear();
    }

    // All probes write to one recorder, which keeps the order of contacts across different
    // volumes.
    void Add(engine::Collider& volume) { volume.gameObject().AddComponent<VolumeProbe>()->events = &events; }

    // Runs frames until the real clock has passed `seconds` since `from`.
    void RunRealUntil(float from, float seconds) {
        // Counted from a fixed moment, so several calls with the same `from` don't add up their
        // overshoot. The loop ends even at time scale 0, because the real clock runs on.
        while (engine::Time::RealTime() < from + seconds)
            engine.Tick();
    }

    // A member, so it exists before the constructor's body adds the player.
    ServiceRecorder services;
    GameplayManagerP* gameplay = nullptr;
    Rotator* rotator = nullptr;
    GameObject* shield = nullptr;
};

struct DeathCase {
    const char* name;
    bool canRevive;
    float timeScale;
    // The screen's name alone; the test puts "Open " in front of it.
    const char* offer;
};
std::ostream& operator<<(std::ostream& out, const DeathCase& c) {
    return out << c.name;
}

class DeathOfferTest : public PlayerDeathTest, public ::testing::WithParamInterface<DeathCase> {};

// The offer follows one real second after the death, whatever the game clock does meanwhile.
TEST_P(DeathOfferTest, DyingStopsThePlayerAndOffersAWayBackOneRealSecondLater) {
    const DeathCase& c = GetParam();
    DataManagerP::SetIsTPS(false);
    engine.Tick();
    ASSERT_FALSE(player->IsTPS());
    // Gives the player something to lose, so the zero velocity after the death means that it was
    // stopped.
    player->AddEnvForce({3.f, 0.f, 0.f});
    engine::Time::SetTimeScale(c.timeScale);
    const float diedAt = engine::Time::RealTime();

    player->Die(c.canRevive);

    EXPECT_FALSE(player->IsAlive());
    // Death shows the player in third person but leaves the saved choice at first person, which is
    // what Revive goes back to.
    EXPECT_TRUE(player->IsTPS());
    EXPECT_FALSE(DataManagerP::IsTPS());
    EXPECT_EQ(player->Velocity(), Vector3{0.f});
    EXPECT_EQ(player->CurrentAnimState(), PlayerP::AnimState::Dead);
    // The event names the view held at the moment of death, so it must be read before the player
    // is turned to third person.
    EXPECT_EQ(services.Events(), std::vector<std::string>{"player_die (room_id=, view=fps)"});
    EXPECT_EQ(services.Screens(), std::vector<std::string>{"Close PlayGUIP"});
    EXPECT_EQ(services.Vibrations(), 1);

    // The two waits close in on the one second from both sides: nothing new at 0.95 s, the offer
    // by 1.05 s.
    RunRealUntil(diedAt, 0.95f);
    EXPECT_EQ(services.Screens().size(), 1u);
    RunRealUntil(diedAt, 1.05f);
    EXPECT_EQ(services.Screens(),
              (std::vector<std::string>{"Close PlayGUIP", std::string("Open ") + c.offer}));

    // While dead, nothing more happens.
    player->Die(!c.canRevive);
    // A second death counted from about 1.05 s would bring its offer at about 2.05 s, so waiting
    // until 2.5 s would catch it. The flag was reversed to ask for the other screen.
    RunRealUntil(diedAt, 2.5f);
    EXPECT_EQ(services.Events().size(), 1u);
    EXPECT_EQ(services.Screens().size(), 2u);
    EXPECT_EQ(services.Vibrations(), 1);
    EXPECT_EQ(player->CurrentAnimState(), PlayerP::AnimState::Dead);
}

// At time scale 0 a wait on the game clock would not end, so the paused cases fail if the offer
// uses it.
INSTANTIATE_TEST_SUITE_P(Offers, DeathOfferTest,
                         ::testing::Values(DeathCase{"Revivable", true, 1.f, "ReviveGUI"},
                                           DeathCase{"NotRevivable", false, 1.f, "SkipGUI"},
                                           DeathCase{"RevivableWhilePaused", true, 0.f, "ReviveGUI"},
                                           DeathCase{"NotRevivableWhilePaused", false, 0.f, "SkipGUI"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDeathTest, TheShieldMakesThePlayerInvincibleUntilItIsSwitchedOff) {
    EXPECT_FALSE(shield->ActiveSelf());
    player->ToggleShield(true);
    EXPECT_TRUE(player->IsInvincible());
    EXPECT_TRUE(shield->ActiveSelf());

    player->Die(false);
    // Two seconds of frames at 60 a second, longer than the offer's delay, so a late screen would
    // be seen too.
    engine.RunFrames(120);
    EXPECT_TRUE(player->IsAlive());
    EXPECT_TRUE(services.Events().empty());
    EXPECT_TRUE(services.Screens().empty());
    EXPECT_EQ(services.Vibrations(), 0);

    player->ToggleShield(false);
    EXPECT_FALSE(shield->ActiveSelf());
    // The death refused under the shield leaves nothing behind that would block this one.
    player->Die(false);
    EXPECT_FALSE(player->IsAlive());
}

TEST_F(PlayerDeathTest, TheDeathClipPlaysOnlyWhenThePlayerDies) {
    using VornExtension::Audio::AudioItem;
    using VornExtension::Audio::AudioManager;
    UseGameContent();
    engine::AudioSystem::Install(engine, false);
    GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Audio/AudioManager");
    ASSERT_NE(prefab, nullptr);
    AudioManager* audio = engine::Instantiate(*prefab)->GetComponent<AudioManager>();
    engine.Tick();
    // Counts the audio items that are in use, inactive ones included, so it doesn't matter how the
    // manager parks its free items.
    const auto busy = [&] {
        int count = 0;
        for (const AudioItem* item : audio->gameObject().GetComponentsInChildren<AudioItem>(true))
            if (!item->IsFree()) ++count;
        return count;
    };
    auto sounds = std::make_shared<CharacterSoundConfigP>();
    // One second of sound on one channel (kMixRate samples at kMixRate), so the clip can't be over
    // when the items are counted.
    sounds->deadSound = engine::AudioClip::Create(std::vector<float>(engine::AudioClip::kMixRate, 0.5f), 1,
                                                  engine::AudioClip::kMixRate);
    player->soundConfigs = sounds;

    // The shielded death comes first and must leave the count at 0, so the one busy item at the
    // end belongs to the real death.
    player->ToggleShield(true);
    player->Die(true);
    EXPECT_EQ(busy(), 0);
    player->ToggleShield(false);
    player->Die(true);
    EXPECT_EQ(busy(), 1);
}

TEST_F(PlayerDeathTest, RevivalRestoresTheSavedViewAndDetachesThePlayerFromWhatCarriedIt) {
    DataManagerP::SetIsTPS(false);
    GameObject* platform = GameObject::Create("Platform");
    player->transform().SetParent(&platform->transform(), true);
    int revived = 0;
    const auto revive = PlayerP::OnRevive.Add([&] { ++revived; });
    // Turned well away from the refocus angles, so finding those after the revival proves that the
    // rig refocused.
    rotator->targetAngle = {-30.f, 120.f, 0.f};

    player->Die(true);
    EXPECT_TRUE(player->IsTPS());
    // Dying leaves the player on what carries it; only Revive takes it off.
    EXPECT_EQ(player->transform().Parent(), &platform->transform());
    const Vector3 diedAt = player->transform().Position();

    player->Revive();

    EXPECT_TRUE(player->IsAlive());
    EXPECT_EQ(revived, 1);
    EXPECT_FALSE(player->IsTPS());
    EXPECT_FALSE(player->IsInvincible());
    EXPECT_EQ(player->transform().Parent(), &gameplay->transform());
    // Changing the parent must not move the player in the world: it comes back where it died.
    EXPECT_NEAR(glm::distance(player->transform().Position(), diedAt), 0.f, Tolerance);
    EXPECT_NEAR(rotator->targetAngle.x, Rotator::RefocusPitch, Tolerance);
    EXPECT_NEAR(rotator->targetAngle.y, 0.f, Tolerance);
    EXPECT_EQ(services.Screens().back(), "Open PlayGUIP");
    // Revive leaves the animation state alone, and the next frame picks a new one from the
    // player's movement.
    EXPECT_EQ(player->CurrentAnimState(), PlayerP::AnimState::Dead);
    engine.Tick();
    EXPECT_NE(player->CurrentAnimState(), PlayerP::AnimState::Dead);
}

TEST_F(PlayerDeathTest, PlacementReplaysLeavingAndEnteringAndKeepsOnlyTheYaw) {
    Add(*Volume("Start", {0.f, 1.f, 0.f}, {2.f, 2.f, 2.f}));
    Add(*Volume("Goal", {20.f, 1.f, 0.f}, {2.f, 2.f, 2.f}));
    engine.RunFrames(3);
    // The player stands in Start and far from Goal, so one entry is the known state before the
    // move.
    ASSERT_EQ(events.Events(), std::vector<std::string>{"Start.Enter"});
    events.Clear();
    GameObject* marker = GameObject::Create("Marker");
    marker->transform().SetPosition({20.f, 0.f, 0.f});
    // Pitch 30 and roll 15 are there to be dropped: the player must stay upright and take over
    // only the yaw of 90.
    marker->transform().SetEulerAngles({30.f, 90.f, 15.f});

    player->SetPosition(marker->transform(), true);

    // No frame has run since the call, so SetPosition itself reports the contacts, leaving the old
    // volume before entering the new one.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"Start.Exit", "Goal.Enter"}));
    EXPECT_NEAR(glm::distance(player->transform().Position(), Vector3{20.f, 0.f, 0.f}), 0.f, Tolerance);
    const Vector3 euler = player->transform().EulerAngles();
    EXPECT_NEAR(euler.x, 0.f, Tolerance);
    EXPECT_NEAR(euler.y, 90.f, Tolerance);
    EXPECT_NEAR(euler.z, 0.f, Tolerance);
    EXPECT_NEAR(player->MinVelY(), 0.f, Tolerance);
    EXPECT_NEAR(rotator->targetAngle.x, Rotator::RefocusPitch, Tolerance);
    // The physics hears of the move too, but the volumes already know: no second round.
    engine.RunFrames(3);
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"Start.Exit", "Goal.Enter"}));
}

}  // namespace
