#include <gtest/gtest.h>

#include <ostream>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bots/eye/EyeMonsterBot.h"
#include "game/bots/eye/OpenStateEye.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "tests/game/bots/eye/BotPrefabWorld.h"

using engine::Vector3;

namespace {

constexpr float Frame = 1.f / 60.f;
// The eye stands 4 m ahead of the player, who starts outside its sight; its gaze runs on along +z.
const Vector3 EyeAt{0.f, 0.f, 4.f};
const Vector3 InGaze{0.f, 0.f, 12.f};
const Vector3 BesideGaze{5.f, 0.f, 12.f};

class EyeMonsterTest : public BotPrefabWorld {
  protected:
    EyeMonsterBot& AddEye() { return AddBot<EyeMonsterBot>("Prefabs/Bots/EyeMonster", EyeAt); }

    static bool IsOpen(const EyeMonsterBot& eye) { return eye.stateMachine->IsInState<OpenStateEye>(); }
    static bool LidShown(const EyeMonsterBot& eye) { return eye.lid->ActiveSelf(); }
    static bool LaserShown(const EyeMonsterBot& eye) { return eye.Lazer->gameObject().ActiveSelf(); }

    // Seconds from the start of the attack to its event, as the model's controller authors them.
    static float AttackEventSeconds(const EyeMonsterBot& eye) {
        for (const engine::AnimatorState& state :
             eye.Model->Animator()->animator->controller->layers[0].states)
            if (state.name == "Attack")
                for (const engine::AnimationEvent& event : state.events)
                    if (event.name == "Action") return event.time;
        ADD_FAILURE() << "the eye's controller has no Attack state with an Action event";
        return 0.f;
    }

    // Runs until the zone turns deadly; returns the game seconds it took.
    float RunUntilDeadly(const EyeMonsterBot& eye) {
        const float from = engine::Time::GameTime();
        RunUntil([&] { return eye.IsZoneDeadly(); });
        return engine::Time::GameTime() - from;
    }
};

TEST_F(EyeMonsterTest, OpensForThePlayerAndWarnsBeforeEveryGlareBurnsTheGround) {
    EyeMonsterBot& eye = AddEye();
    engine.RunFrames(60);
    EXPECT_FALSE(IsOpen(eye));
    EXPECT_TRUE(LidShown(eye));
    EXPECT_FALSE(eye.IsZoneDeadly());
    EXPECT_FALSE(eye.groundTop->ActiveSelf());
    EXPECT_FALSE(LaserShown(eye));

    PlacePlayer(BesideGaze);
    RunUntil([&] { return IsOpen(eye); }, 10);
    EXPECT_FALSE(LidShown(eye));

    // The warning: the field of view only ever brightens, and the ground stays harmless meanwhile.
    for (int cycle = 0; cycle < 2; ++cycle) {
        const float from = engine::Time::GameTime();
        float lastAlpha = -1.f;
        bool brightening = true;
        RunUntil([&] {
            if (eye.IsZoneDeadly()) return true;
            brightening = brightening && eye.FieldOfViewAlpha() >= lastAlpha - 1e-4f;
            lastAlpha = eye.FieldOfViewAlpha();
            return false;
        });
        const float warned = engine::Time::GameTime() - from;
        EXPECT_TRUE(brightening) << "cycle " << cycle;
        EXPECT_NEAR(eye.FieldOfViewAlpha(), 1.f, 0.01f);
        // The first cycle starts as the eye opens; later ones after the fade-out and the rest.
        const float before = cycle == 0 ? 0.f : EyeMonsterBot::FadeOutSeconds + EyeMonsterBot::MinRestSeconds;
        const float after = cycle == 0 ? 0.f : EyeMonsterBot::FadeOutSeconds + EyeMonsterBot::MaxRestSeconds;
        EXPECT_GE(warned, before + eye.MinTimeExplode + EyeMonsterBot::FullAlphaSeconds - 2 * Frame);
        EXPECT_LE(warned, after + eye.MaxTimeExplode + EyeMonsterBot::FullAlphaSeconds + 4 * Frame);

        // The glare: the burning floor shown and the warning effect on the eye, for the length of the attack.
        EXPECT_TRUE(eye.groundTop->ActiveSelf());
        const auto warnings = InUse("Prefabs/Bots/EyeWarning");
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0]->transform().Parent(), eye.point.Get());
        const float struck = engine::Time::GameTime();
        RunUntil([&] { return !eye.IsZoneDeadly(); });
        EXPECT_NEAR(engine::Time::GameTime() - struck, AttackEventSeconds(eye), 0.15f);
        EXPECT_FALSE(eye.groundTop->ActiveSelf());
        RunGameSeconds(EyeMonsterBot::FadeOutSeconds + Frame);
        EXPECT_NEAR(eye.FieldOfViewAlpha(), 0.f, 0.01f);
    }
    // Beside the gaze the glare never touches the player.
    EXPECT_TRUE(player->IsAlive());
    EXPECT_FALSE(services.Opened("FlashGUI"));
}

struct DeathCase {
    const char* name;
    Vector3 at;
    // The player dies of something else while the zone burns.
    bool otherCause;
};
std::ostream& operator<<(std::ostream& out, const DeathCase& c) {
    return out << c.name;
}

class EyeLaserTest : public EyeMonsterTest, public ::testing::WithParamInterface<DeathCase> {};

// Whoever dies while the glare burns gets the laser: from the eye to their chest, for a tenth of a second.
TEST_P(EyeLaserTest, APlayerWhoDiesWhileTheGlareBurnsIsMarkedByTheLaser) {
    const DeathCase& c = GetParam();
    EyeMonsterBot& eye = AddEye();
    PlacePlayer(c.at);
    RunUntilDeadly(eye);
    if (c.otherCause) player->Die(true);
    ASSERT_TRUE(RunUntil([&] { return !player->IsAlive(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return LaserShown(eye); }, 3));

    const Vector3 from = eye.point->Position();
    const Vector3 chest = player->transform().Position() + Vector3{0.f, EyeMonsterBot::LaserAimHeight, 0.f};
    const engine::Transform& laser = *eye.Lazer;
    // The body settles by a few centimetres after the laser took its aim.
    EXPECT_LT(glm::distance(laser.Position(), (from + chest) * 0.5f), 0.05f);
    EXPECT_NEAR(laser.LocalScale().z, glm::distance(from, chest), 0.05f);
    EXPECT_GT(glm::dot(laser.Forward(), glm::normalize(from - chest)), 0.999f);
    EXPECT_TRUE(services.Opened("FlashGUI"));

    const float shown = engine::Time::RealTime();
    RunUntil([&] { return !LaserShown(eye); }, 30);
    EXPECT_NEAR(engine::Time::RealTime() - shown, EyeMonsterBot::LaserSeconds, 2 * Frame);
}

INSTANTIATE_TEST_SUITE_P(Deaths, EyeLaserTest,
                         ::testing::Values(DeathCase{"BurnedInTheGaze", InGaze, false},
                                           DeathCase{"DiedOfSomethingElse", BesideGaze, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyeMonsterTest, APlayerWhoLeavesLetsTheCycleFinishAndTheEyeClose) {
    EyeMonsterBot& eye = AddEye();
    PlacePlayer(BesideGaze);
    RunUntilDeadly(eye);
    PlacePlayer(Vector3{0.f});
    engine.RunFrames(3);
    // The burn is not cut short by the player's leaving.
    EXPECT_TRUE(IsOpen(eye));
    EXPECT_TRUE(eye.IsZoneDeadly());
    RunUntil([&] { return !eye.IsZoneDeadly(); });
    const float ended = engine::Time::GameTime();
    RunUntil([&] { return !IsOpen(eye); });
    EXPECT_LE(engine::Time::GameTime() - ended,
              EyeMonsterBot::FadeOutSeconds + EyeMonsterBot::MaxRestSeconds + 4 * Frame);
    EXPECT_TRUE(LidShown(eye));

    // At rest it glares no more.
    bool glared = false;
    for (int frame = 0; frame < 600; ++frame) {
        engine.Tick();
        glared = glared || eye.IsZoneDeadly() || eye.FieldOfViewAlpha() > 0.f;
    }
    EXPECT_FALSE(glared);
}

TEST_F(EyeMonsterTest, AfterAReplayTheEyeRestsAndWarnsAfreshWhenThePlayerComesBack) {
    EyeMonsterBot& eye = AddEye();
    PlacePlayer(InGaze);
    RunUntil([&] { return !player->IsAlive(); });

    // The replay from the room's start, outside the eye's sight.
    Replay(Vector3{0.f});
    RunUntil([&] { return !IsOpen(eye); });
    EXPECT_FALSE(eye.IsZoneDeadly());
    EXPECT_FALSE(LaserShown(eye));

    PlacePlayer(InGaze);
    RunUntil([&] { return IsOpen(eye); }, 10);
    const float warned = RunUntilDeadly(eye);
    EXPECT_GE(warned, eye.MinTimeExplode + EyeMonsterBot::FullAlphaSeconds - 2 * Frame);
}

// A model that cannot play the attack would never send the event that ends the burn.
TEST_F(EyeMonsterTest, AnEyeWhoseAttackCannotPlayNeverLeavesTheGroundBurning) {
    EyeMonsterBot& eye = AddEye();
    eye.Model->animator = {};
    PlacePlayer(InGaze);
    RunUntil([&] { return IsOpen(eye); }, 10);
    int deadlyFrames = 0;
    int longest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        engine.Tick();
        deadlyFrames = eye.IsZoneDeadly() ? deadlyFrames + 1 : 0;
        longest = std::max(longest, deadlyFrames);
    }
    EXPECT_EQ(longest, 0);
    EXPECT_TRUE(player->IsAlive());
    EXPECT_TRUE(IsOpen(eye));
}

}  // namespace
