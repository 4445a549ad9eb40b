/*
 * Plays the climbing moves on a real player in a small physics world: ladders, low walls, ledges
 * caught in a fall, and the action lock. Tests place boxes, set the stick and run frames, then
 * read the player's state flags and position. Animation events are fired by hand where a move
 * waits for its clip. The ledge search and the climb path are also tested on their own through
 * LedgeProbe, without moving the player.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/data/SkinDataP.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "game/player/climbing/LedgeProbe.h"
#include "game/player/movement/PlayerMoveConfigsP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "tests/game/player/support/PlayerWorld.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int LadderLayer = 8;

// The game's content and an activated player at the origin facing +z, showing the berry model so that its
// animator holds the action lock.
class ClimbingTest : public ::testing::Test, public PlayerWorld {
  protected:
    ClimbingTest() {
        UseGameContent();
        configs->GroundCast.Distance = 0.2f;
        // The cast takes a mask of layers while an object takes a layer number, so number 8
        // becomes bit 8 here and stays 8 in SetLayer.
        configs->LadderCast.Layer = 1 << LadderLayer;
        AddPlayer();
        skin = engine::Resources::LoadAsset<SkinDataP>("Datas/Skins/Berry");
        graphic->ChangeModel(skin.get());
        engine.RunFrames(3);
    }

    CharacterAnimatorP& Animator() const {
        EXPECT_NE(graphic->Model(), nullptr);
        return *graphic->Model()->Animator();
    }

    // ChangeModel gets a plain pointer, so the fixture keeps its share of the asset for the length
    // of the test.
    std::shared_ptr<SkinDataP> skin;
};

TEST_F(ClimbingTest, HalfDeflectionOnALadderClimbsAtHalfTheUpSpeed) {
    // The near face is at z = 0.7, since the centre is at 0.8 and the box is 0.2 deep.
    Box("Ladder", {0.f, 5.f, 0.8f}, {2.f, 10.f, 0.2f})->gameObject().SetLayer(LadderLayer);
    stick = Vector2{0.f, 0.5f};
    engine.RunFrames(5);
    ASSERT_TRUE(player->IsClimbingLadder);
    // Measured only once the player is on the ladder, so the approach does not lower the average
    // speed.
    const float fromY = Position().y;
    const float startTime = engine::Time::GameTime();
    engine.RunFrames(60);
    const float rise = (Position().y - fromY) / (engine::Time::GameTime() - startTime);
    // Each frame's gravity step takes one frame of gravity off the climbing speed before the move.
    const float expected = 0.5f * configs->ClimbLadderUpSpeed - configs->Gravity * engine::Time::DeltaTime();
    EXPECT_NEAR(rise, expected, 0.05f);
    EXPECT_TRUE(player->IsClimbingLadder);

    stick = Vector2{0.f, 0.f};
    // Two frames for the release to take effect, so the height compared below holds no rest of the
    // climb up.
    engine.RunFrames(2);
    const float releasedY = Position().y;
    engine.RunFrames(30);
    // By the formula above, a stick at zero leaves only minus one frame of gravity as speed: the
    // player sinks slowly but stays on the ladder.
    EXPECT_LT(Position().y, releasedY) << "a released stick creeps down";
    EXPECT_TRUE(player->IsClimbingLadder);
}

TEST_F(ClimbingTest, WalkingIntoALowWallClimbsOntoItsTop) {
    // Top at 1.5 m, front face at z = 0.7, level and with headroom.
    Box("Wall", {0.f, 0.75f, 1.5f}, {4.f, 1.5f, 1.6f});
    stick = Vector2{0.f, 1.f};
    // Gives up after 120 frames, so the assertion after it tells a climb from a timeout.
    RunUntil([this] { return player->IsClimbing; }, 120);
    ASSERT_TRUE(player->IsClimbing);
    EXPECT_TRUE(player->IsClimbingStep1);
    EXPECT_NEAR(player->climbingPoint.y, 1.5f, 0.02f);
    // The climb moves the player itself, so the character controller is off until it ends, and
    // actions are refused meanwhile.
    EXPECT_FALSE(player->Controller()->IsEnabled());
    EXPECT_FALSE(player->CanAction());

    engine.RunFrames(30);
    EXPECT_TRUE(player->IsClimbingStep1) << "the pull-up waits for the clip's climb moment";
    // The first step holds the player BeginOffset below the ledge point, and half a second of
    // frames doesn't carry it further.
    EXPECT_NEAR(Position().y, player->climbingPoint.y - configs->ClimbConfig.BeginOffset, 0.01f);

    // Stands in for the clip reaching its climb moment, which starts the second step, the pull-up.
    Animator().OnAnimationEvent("climb");
    // TimeDo is in seconds, turned into frames at 60 a second, with five more as a margin for the
    // end of the move.
    engine.RunFrames(static_cast<int>(configs->ClimbConfig.TimeDo * 60.f) + 5);
    EXPECT_FALSE(player->IsClimbing);
    EXPECT_TRUE(player->Controller()->IsEnabled());
    EXPECT_NEAR(Position().y, 1.5f, 0.1f) << "on the top, within the capsule's skin";
    // The wall is centred at z = 1.5 and 1.6 deep, so its front face is at 0.7 and anything beyond
    // that is on top of it.
    EXPECT_GT(Position().z, 0.7f) << "the player stands on the wall";
}

TEST_F(ClimbingTest, PlacingThePlayerMidClimbEndsTheClimbWhereItIsPlaced) {
    Box("Wall", {0.f, 0.75f, 1.5f}, {4.f, 1.5f, 1.6f});
    stick = Vector2{0.f, 1.f};
    RunUntil([this] { return player->IsClimbing; }, 120);
    ASSERT_TRUE(player->IsClimbing);
    Animator().OnAnimationEvent("climb");
    // Only a few frames into the pull-up, so most of the move is still to come when the player is
    // placed elsewhere.
    engine.RunFrames(5);
    stick = Vector2{0.f, 0.f};

    player->SetPosition(Vector3{0.f, 0.f, -5.f}, engine::Quaternion{1.f, 0.f, 0.f, 0.f});
    EXPECT_FALSE(player->IsClimbing);
    EXPECT_TRUE(player->Controller()->IsEnabled());
    // Longer than a whole pull-up. A move still running would have taken the player from z = -5 to
    // the ledge, beyond z = 0, by the end.
    engine.RunFrames(static_cast<int>(configs->ClimbConfig.TimeDo * 60.f) + 5);
    EXPECT_NEAR(Position().z, -5.f, 0.05f) << "the pull-up no longer pulls the player to the ledge";
    EXPECT_LT(Position().y, 0.2f);
    EXPECT_FALSE(player->IsClimbing);
}

struct FallCase {
    const char* name;
    float dropHeight;  // of the player's feet above the floor
    // Signed like the vertical velocity, so falling is negative and a limit of -25 allows a faster
    // fall than -18.
    float deadFallVelocity;
    bool caught;
};
void PrintTo(const FallCase& c, std::ostream* os) {
    *os << c.name;
}

class FallPastLedgeTest : public ClimbingTest, public ::testing::WithParamInterface<FallCase> {};

// A wall whose top, 5 m up, only a falling player's hands pass.
TEST_P(FallPastLedgeTest, OnlyASlowEnoughFallCatchesTheLedge) {
    const FallCase& c = GetParam();
    configs->DeadFallVelocity = c.deadFallVelocity;
    Box("Wall", {0.f, 2.5f, 1.5f}, {4.f, 5.f, 1.6f});
    // Even the shortest drop starts with the feet 1.5 m above the top, so the hands come past the
    // ledge from above. The test gives no stick input; the fall alone has to lead to the catch.
    player->SetPosition(Vector3{0.f, c.dropHeight, 0.f}, engine::IdentityRotation);
    bool climbed = false;
    // Stops at the first frame of a climb and otherwise watches for 180 frames, long enough to
    // tell a missed ledge from one not yet reached.
    for (int frame = 0; frame < 180 && !climbed; ++frame) {
        engine.Tick();
        climbed = player->IsClimbing;
    }
    EXPECT_EQ(climbed, c.caught);
}

// The two 12 m drops reach the ledge at the same speed and differ only in the limit, so it is the
// speed that decides and not the height.
INSTANTIATE_TEST_SUITE_P(Falls, FallPastLedgeTest,
                         ::testing::Values(FallCase{"ShortDrop", 6.5f, -18.f, true},
                                           FallCase{"LongDropIsTooFast", 12.f, -18.f, false},
                                           FallCase{"LongDropWithALowerLimit", 12.f, -25.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LedgeCase {
    const char* name;
    float tilt;    // degrees about the side axis
    bool ceiling;  // a slab 1 m above the top
    float x;       // centre across the facing; the hands are 0.25 m to either side
    float width;
    bool found;
};
void PrintTo(const LedgeCase& c, std::ostream* os) {
    *os << c.name;
}

class LedgeProbeTest : public ClimbingTest, public ::testing::WithParamInterface<LedgeCase> {};

// The probe alone, for a character standing at the origin facing +z, over a slab whose face crosses the
// probes' line at 1.35 m. Thin probes and a face that only slopes away keep a steep top from also failing
// the room check, so each case shows one reason.
TEST_P(LedgeProbeTest, BothHandsNeedALevelTopWithRoom) {
    const LedgeCase& c = GetParam();
    configs->ClimbConfig.RaycastRadius = 0.02f;
    // The face reaches from just uphill of the probes' line down the slope, so nothing of it rises into
    // the room above the ledge point.
    const float angle = glm::radians(c.tilt);
    // The slab's own axes after the tilt. At 30 degrees the normal is (0, 0.87, 0.5) and downhill
    // is (0, -0.5, 0.87), so the top falls away from the player.
    const Vector3 normal{0.f, std::cos(angle), std::sin(angle)};
    const Vector3 downhill{0.f, -std::sin(angle), std::cos(angle)};
    // Starts at the point where the probes meet the top, then goes half the thickness (0.1) into
    // the slab and 0.175 down the slope. With half a length of 0.225 the face reaches 0.05 uphill
    // of that point and 0.4 downhill. A level slab is thus centred at y = 1.25 and covers z = 0.6
    // to 1.05.
    const Vector3 centre = Vector3{c.x, 1.35f, 0.65f} + downhill * 0.175f - normal * 0.1f;
    Box("Top", centre, {c.width, 0.2f, 0.45f}, {c.tilt, 0.f, 0.f});
    // Its underside is at 2.45 - 0.1 = 2.35, 1 m above the top, which is too low for a body 1.8 m
    // tall.
    if (c.ceiling) Box("Ceiling", {0.f, 2.45f, 0.65f}, {4.f, 0.2f, 2.f});
    engine.Tick();
    LedgeProbe::Body body;
    body.radius = 0.35f;
    body.height = 1.8f;
    body.self = &player->gameObject();
    const std::optional<Vector3> ledge = LedgeProbe::Find(body, configs->ClimbConfig);
    EXPECT_EQ(ledge.has_value(), c.found);
}

// The tilts of 30 and 50 degrees lie on either side of the default angle limit. In OneHandOnly the
// slab covers x = 0.1 to 0.4: the hand at 0.25 finds it and the one at -0.25 does not.
INSTANTIATE_TEST_SUITE_P(Tops, LedgeProbeTest,
                         ::testing::Values(LedgeCase{"Level", 0.f, false, 0.f, 3.f, true},
                                           LedgeCase{"GentleTilt", 30.f, false, 0.f, 3.f, true},
                                           LedgeCase{"SteepTop", 50.f, false, 0.f, 3.f, false},
                                           LedgeCase{"CeilingAbove", 0.f, true, 0.f, 3.f, false},
                                           LedgeCase{"OneHandOnly", 0.f, false, 0.25f, 0.3f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClimbPathTest, RisesOverTheEdgeBeforeReachingTheLedge) {
    const Vector3 start{0.f, 0.f, 0.f};
    const Vector3 ledge{0.f, 1.6f, 1.f};
    const std::vector<Vector3> path = LedgeProbe::Path(start, ledge);
    // An assertion, because the checks below index into the path.
    ASSERT_EQ(path.size(), 13u);
    EXPECT_EQ(path[1], (Vector3{0.f, 1.f, 0.f}));
    // From the second point, 0.6 m of height and 1 m forward remain. The next step takes 0.12 of
    // the height, a fifth, but 0.1 of the way forward, a tenth, so the rise runs ahead and the
    // body clears the edge.
    EXPECT_NEAR(path[2].y, 1.12f, 1e-5f);
    EXPECT_NEAR(path[2].z, 0.1f, 1e-5f);
    EXPECT_EQ(path.back(), ledge);
    // The start is 3 m from the ledge across the ground and is drawn in to the greatest distance,
    // 0.6. Its height is 2 - 1.6 - 0.1 = 0.3.
    const Vector3 far = LedgeProbe::StartPoint({3.f, 0.f, 0.f}, {0.f, 2.f, 0.f}, 0.6f, 1.6f, 0.1f);
    EXPECT_NEAR(far.x, 0.6f, 1e-5f);
    EXPECT_NEAR(far.y, 0.3f, 1e-5f);
    // At 0.2 the start is already within 0.6 and keeps its distance.
    EXPECT_EQ(LedgeProbe::StartPoint({0.2f, 0.f, 0.f}, {0.f, 2.f, 0.f}, 0.6f, 1.6f, 0.f).x, 0.2f);
}

TEST_F(ClimbingTest, AnOpenActionLocksForSevenTenthsOfASecond) {
    int effects = 0;
    int finishes = 0;
    const float startTime = engine::Time::GameTime();
    float finishTime = 0.f;
    player->Action(
        ActionType::Open, nullptr, [&] { ++effects; },
        [&] {
            ++finishes;
            finishTime = engine::Time::GameTime();
        });
    EXPECT_FALSE(player->CanAction());
    // Adds 10 where the first action adds 1, so the count below would show if this one had run,
    // alone or as well.
    player->Action(ActionType::Attack, nullptr, [&] { effects += 10; });
    // The effect comes with the clip's event, while the finish comes with time and needs the
    // frames further down.
    Animator().OnAnimationEvent("Action");
    EXPECT_EQ(effects, 1) << "the second action was ignored";

    stick = Vector2{0.f, 1.f};
    // 20 frames are a third of a second, well inside the lock, so a pushed stick must not move the
    // player yet.
    engine.RunFrames(20);
    EXPECT_NEAR(Position().z, 0.f, 1e-4f) << "no movement during the lock";
    for (int frame = 0; frame < 60 && finishes == 0; ++frame)
        engine.Tick();
    EXPECT_EQ(finishes, 1);
    // The finish can only come on a frame, so the time may be off by about one frame from 0.7 s.
    EXPECT_NEAR(finishTime - startTime, 0.7f, 1.5f * engine::Time::DeltaTime());
    EXPECT_TRUE(player->CanAction());
    engine.RunFrames(10);
    EXPECT_GT(Position().z, 0.f) << "moving again after the lock";
}

}  // namespace
