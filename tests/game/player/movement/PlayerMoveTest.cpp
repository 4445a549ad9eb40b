#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <source_location>
#include <string>
#include <utility>

#include "engine/app/internal/InputScript.h"
#include "engine/app/internal/InputScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "game/gui/PlayGUIP.h"
#include "game/player/PlayerP.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/movement/PlayerMoveConfigsP.h"
#include "game/player/movement/PlayerRuntime.h"
#include "tests/game/player/support/PlayerWorld.h"

using engine::GameObject;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int RightMouseButton = 1;

// Beside the floor: a ledge 4 m square whose top is 10 m up, spanning x 8..12 and z -2..2; a slope turned 10
// degrees about z, rising toward +x, around x = -12. The player is activated, with the camera's yaw 0 (input
// y is world +z).
class PlayerMoveTest : public ::testing::Test, public PlayerWorld {
  protected:
    PlayerMoveTest() {
        Box("Ledge", {10.f, 5.f, 0.f}, {4.f, 10.f, 4.f});
        Box("Slope", {-12.f, 0.f, 0.f}, {8.f, 1.f, 8.f}, {0.f, 0.f, 10.f});
        GameObject::Create("Input")->AddComponent<InputManagerP>();
        configs->GroundCast.Distance = 0.2f;
        AddPlayer();
        jumped = PlayerP::OnJump.Add([this] { ++jumps; });
        died = PlayerP::OnDead.Add([this] { ++deaths; });
        engine.RunFrames(5);
    }

    void Place(const Vector3& position) {
        player->SetPosition(position, engine::IdentityRotation);
        engine.Tick();
    }

    void PressJump() {
        engine::InputSystem::PressKey(KeyCode::Space);
        engine.Tick();
        engine::InputSystem::ReleaseKey(KeyCode::Space);
    }

    // Frames until the player stands again, at most `limit`; the first frame always runs.
    bool RunUntilGrounded(int limit = 300, std::source_location caller = std::source_location::current()) {
        engine.Tick();
        return RunUntil([this] { return player->IsGrounded(); }, limit - 1, caller);
    }

    int jumps = 0;
    int deaths = 0;
    engine::Subscription jumped;
    engine::Subscription died;
};

struct WalkCase {
    const char* name;
    Vector2 stick;  // through the move-input event
    KeyCode key;    // held instead, read by a movement area, when not None
    Vector3 expectedVelocity;
};
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class WalkTest : public PlayerMoveTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, TheSpeedFollowsTheDeflection) {
    const WalkCase& c = GetParam();
    if (c.key != KeyCode::None) {
        GameObject::Create("MoveArea")->AddComponent<ControlPositionJoyStick>();
        engine::InputSystem::PressKey(c.key);
    } else {
        stick = c.stick;
    }
    engine.RunFrames(2);
    const Vector3 from = Position();
    const float startTime = engine::Time::GameTime();
    engine.RunFrames(60);
    const Vector3 travelled = (Position() - from) / (engine::Time::GameTime() - startTime);
    EXPECT_NEAR(travelled.x, c.expectedVelocity.x, 0.1f);
    EXPECT_NEAR(travelled.z, c.expectedVelocity.z, 0.1f);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_TRUE(player->IsMoving());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, WalkTest,
    ::testing::Values(WalkCase{"HalfStickForward", {0.f, 0.5f}, KeyCode::None, {0.f, 0.f, 2.5f}},
                      WalkCase{"FullStickRight", {1.f, 0.f}, KeyCode::None, {5.f, 0.f, 0.f}},
                      WalkCase{"KeyForwardIsFullSpeed", {}, KeyCode::W, {0.f, 0.f, 5.f}},
                      // A stick beyond its rim is at its rim, in the same direction.
                      WalkCase{
                          "StickFarBeyondTheRimIsFullSpeed", {0.f, 1000.f}, KeyCode::None, {0.f, 0.f, 5.f}},
                      WalkCase{"StickAtTheFloatLimitIsFullSpeed",
                               {3e38f, 3e38f},
                               KeyCode::None,
                               {5.f / std::sqrt(2.f), 0.f, 5.f / std::sqrt(2.f)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A stick without a number reads as no input: the player stands where it was, its capsule as it was.
TEST_F(PlayerMoveTest, AStickThatIsNoNumberLeavesThePlayerStanding) {
    const engine::CharacterController& capsule = *player->Controller();
    const float radius = capsule.radius, height = capsule.height;
    const Vector3 from = Position();
    for (const Vector2 input :
         {Vector2(std::nanf(""), 1.f), Vector2(INFINITY, INFINITY), Vector2(0.f, -INFINITY)}) {
        stick = input;
        engine.RunFrames(30);
        EXPECT_FALSE(player->IsMoving()) << input.x << ", " << input.y;
        EXPECT_NEAR(glm::distance(Position(), from), 0.f, 1e-3f) << input.x << ", " << input.y;
        EXPECT_EQ(capsule.radius, radius);
        EXPECT_EQ(capsule.height, height);
    }
}

TEST_F(PlayerMoveTest, AJumpFromTheGroundKeepsItsCountUntilItLands) {
    ASSERT_TRUE(player->IsGrounded());
    PressJump();
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(player->JumpCount(), 1);
    EXPECT_GT(player->CharVelocity().y, 0.f);
    engine.RunFrames(10);
    // Rising: the floor below is no contact.
    EXPECT_EQ(player->JumpCount(), 1);
    EXPECT_GT(Position().y, 1.f);
    EXPECT_EQ(player->CurrentAnimState(), PlayerP::AnimState::Falling);
    ASSERT_TRUE(RunUntilGrounded());
    EXPECT_EQ(player->JumpCount(), 0);
    EXPECT_FALSE(player->IsJumping);
    engine.Tick();
    EXPECT_EQ(player->CurrentAnimState(), PlayerP::AnimState::Locomotion);
}

struct AirJumpCase {
    const char* name;
    bool doubleJump;
    int expectedJumps;  // of three presses in the fall
};
void PrintTo(const AirJumpCase& c, std::ostream* os) {
    *os << c.name;
}

class AirJumpTest : public PlayerMoveTest, public ::testing::WithParamInterface<AirJumpCase> {};

TEST_P(AirJumpTest, WalkingOffALedgeKeepsTheWholeAllowance) {
    const AirJumpCase& c = GetParam();
    player->DoubleJumpOn = c.doubleJump;
    Place({10.f, 10.05f, 0.f});
    ASSERT_TRUE(RunUntilGrounded());
    stick = Vector2{1.f, 0.f};
    for (int frame = 0; frame < 120 && (player->IsGrounded() || Position().y > 9.5f); ++frame)
        engine.Tick();
    ASSERT_FALSE(player->IsGrounded());
    ASSERT_LT(Position().y, 9.5f);
    EXPECT_EQ(player->JumpCount(), 0);

    for (int press = 0; press < 3; ++press) {
        PressJump();
        engine.RunFrames(3);
    }
    EXPECT_EQ(jumps, c.expectedJumps);
    EXPECT_EQ(player->JumpCount(), c.expectedJumps);
    EXPECT_GT(player->CharVelocity().y, 0.f);
    ASSERT_TRUE(RunUntilGrounded());
    EXPECT_EQ(player->JumpCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Allowances, AirJumpTest,
                         ::testing::Values(AirJumpCase{"SingleJump", false, 1},
                                           AirJumpCase{"DoubleJump", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LandingCase {
    const char* name;
    float height;  // metres above the floor
    PlayerP::LandingType expected;
    int deaths;
};
void PrintTo(const LandingCase& c, std::ostream* os) {
    *os << c.name;
}

class LandingTest : public PlayerMoveTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, TheFallsSpeedClassifiesTheLanding) {
    const LandingCase& c = GetParam();
    stick = Vector2{0.f, 1.f};
    Place({0.f, c.height, 0.f});
    ASSERT_FALSE(player->IsGrounded());
    ASSERT_TRUE(RunUntilGrounded());
    EXPECT_EQ(player->LastLanding(), c.expected);
    EXPECT_EQ(deaths, c.deaths);
    EXPECT_TRUE(player->IsAlive());
    // The landing stops the walk; the stick's next report restores it.
    EXPECT_EQ(player->CharVelocity().x, 0.f);
    EXPECT_EQ(player->CharVelocity().z, 0.f);
    engine.Tick();
    EXPECT_NEAR(player->CharVelocity().z, 5.f, 1e-4f);
}

// The tuning: normal at -9 m/s or below (a 1.6 m drop), hard at -20 m/s or below (an 8 m drop).
INSTANTIATE_TEST_SUITE_P(Heights, LandingTest,
                         ::testing::Values(LandingCase{"Step", 0.6f, PlayerP::LandingType::Soft, 0},
                                           LandingCase{"Jump", 3.f, PlayerP::LandingType::Normal, 0},
                                           LandingCase{"Roof", 12.f, PlayerP::LandingType::Hard, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerMoveTest, OnlyTheRimOfTheCapsuleOnALedgePushesItOff) {
    Place({0.f, 0.05f, 0.f});
    engine.RunFrames(10);
    EXPECT_EQ(player->EnvForce(), Vector3{0.f});

    // The centre 0.25 m beyond the ledge's edge at x = 12, the capsule's rim on it.
    Place({12.25f, 10.05f, 0.f});
    engine.Tick();
    EXPECT_GT(player->EnvForce().x, 0.f);
    EXPECT_EQ(player->EnvForce().y, 0.f);
    engine.RunFrames(60);
    EXPECT_GT(Position().x, 12.35f);
    EXPECT_LT(Position().y, 9.f);
}

TEST_F(PlayerMoveTest, WalkingDownASlopeStaysOnIt) {
    Place({-10.f, 3.f, 0.f});
    ASSERT_TRUE(RunUntilGrounded());
    stick = Vector2{-1.f, 0.f};
    for (int frame = 0; frame < 40; ++frame) {
        engine.Tick();
        ASSERT_TRUE(player->IsGrounded()) << "frame " << frame;
        EXPECT_EQ(player->CharVelocity().y, -1.f);
    }
    EXPECT_LT(Position().x, -12.5f);
    EXPECT_EQ(player->JumpCount(), 0);
}

TEST_F(PlayerMoveTest, AJetpackFliesUpAndDownWithoutGravityOrJumps) {
    player->SetFlying(true);
    Place({0.f, 5.f, 0.f});
    engine.RunFrames(30);
    // Neither held: it hovers.
    EXPECT_NEAR(Position().y, 5.f, 1e-3f);

    engine::InputSystem::PressKey(KeyCode::Space);
    engine.RunFrames(60);
    engine::InputSystem::ReleaseKey(KeyCode::Space);
    const float top = Position().y;
    EXPECT_GT(top, 7.f);
    EXPECT_EQ(jumps, 0);
    EXPECT_EQ(player->JumpCount(), 0);
    EXPECT_TRUE(player->IsGrounded());

    engine::InputSystem::SetMouseButton(RightMouseButton, true);
    engine.RunFrames(60);
    engine::InputSystem::SetMouseButton(RightMouseButton, false);
    EXPECT_LT(Position().y, top - 2.f);
}

TEST_F(PlayerMoveTest, AScriptedHoldOfTheUpButtonFliesAJetpackUpForItsFrames) {
    UseGameContent();
    engine::UiSystem::Install(engine);
    engine::GameObject* screen = engine::Resources::LoadPrefab("GUI/PlayGUIP");
    ASSERT_NE(screen, nullptr);
    auto* playScreen = engine::Instantiate(*screen)->GetComponent<PlayGUIP>();
    ASSERT_NE(playScreen, nullptr);
    RegisterPlayerRuntime();
    player->SetFlying(true);
    engine.Tick();
    // The play screen shows Up and Down while the player flies.
    playScreen->ToggleFly(true);
    // Space held for 60 frames, as the desk-top keys fly up: how far the same hold of Up must climb.
    Place({0.f, 5.f, 0.f});
    engine.RunFrames(30);
    engine::InputSystem::PressKey(KeyCode::Space);
    engine.RunFrames(60);
    engine::InputSystem::ReleaseKey(KeyCode::Space);
    const float spaceClimb = Position().y - 5.f;
    ASSERT_GT(spaceClimb, 2.f);

    // The climb eases off after the release; the hold starts from the hover.
    engine.RunFrames(150);
    const long long start = engine::Time::FrameCount();
    std::optional<engine::InputScript> script = engine::InputScript::Parse(
        fmt::format("{{\"frame\":{},\"hold\":\"Up\",\"for\":60}}", start), "fly.jsonl", 60);
    ASSERT_TRUE(script && script->CheckGameValues());
    engine::InputScriptPlayer input(std::move(*script));
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            input.RunDue(engine::Time::FrameCount());
            engine.Tick();
        }
    };
    const float from = Position().y;
    play(60);
    EXPECT_NEAR(Position().y - from, spaceClimb, 1e-3f);
    play(1);
    EXPECT_FALSE(InputManagerP::Ins()->IsPressingUp()) << "the finger is lifted after its 60 frames";
}

}  // namespace

// A stone of a vanishing path (1.3 × 0.2 × 1.1 m, its top 3 m up, its near side at z = 0.6) and a player
// falling beside it, the capsule's bottom this far below the stone's top, holding forward into its side.
struct SideOfAStoneCase {
    const char* name;
    float belowTop;  // metres
};
void PrintTo(const SideOfAStoneCase& c, std::ostream* os) {
    *os << c.name;
}

class SideOfAStoneTest : public PlayerMoveTest, public ::testing::WithParamInterface<SideOfAStoneCase> {};

TEST_P(SideOfAStoneTest, AFallPressingForwardIntoItsSideGoesOnDownToTheFloor) {
    // The stone is neither a ladder nor a ledge to grab: those casts look at layers it is not on.
    configs->LadderCast.Layer = 1 << 9;
    configs->ClimbConfig.Layer = 1 << 10;
    Box("Stone", {0.f, 2.9f, 1.15f}, {1.3f, 0.2f, 1.1f});
    Place({0.f, 3.f - GetParam().belowTop, -0.3f});
    stick = Vector2{0.f, 1.f};
    ASSERT_TRUE(RunUntilGrounded(120)) << "hangs at y " << Position().y;
    engine.RunFrames(10);
    // On the floor, 3 m below the stone's top, the capsule's skin clear of it.
    EXPECT_NEAR(Position().y, 0.f, 0.1f);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_EQ(deaths, 0);
}

INSTANTIATE_TEST_SUITE_P(Depths, SideOfAStoneTest,
                         ::testing::Values(SideOfAStoneCase{"RimAtTheEdge", 0.2f},
                                           SideOfAStoneCase{"SideAtTheEdge", 0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });
