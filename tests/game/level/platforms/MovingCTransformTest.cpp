/*
 * Tests the component that moves, jumps, turns and scales an object by tweens, with the scale
 * effects applied to a separate graphic child. Each test builds a fresh world, starts an action,
 * runs frames for longer than it lasts and compares the final state, and where it matters the
 * finish callback and the peaks on the way. Two rules run through them: a new move or placement
 * replaces the running one without calling its callback, and destroying the mover stops its
 * tweens.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/level/platforms/MovingCTransform.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/TestWorld.h"

namespace {

// A mover with its visual child, at the origin.
struct GraphicMoverWorld : TestWorld {
    // The graphic is a child of the mover's body, so its scale can change without touching the
    // transform that the position checks read.
    GraphicMoverWorld() {
        engine::GameObject* body = Object("Mover");
        graphic = &Child(*body, "Graphic")->transform();
        mover = body->AddComponent<MovingCTransform>();
        mover->graphic = engine::Ref<engine::Transform>(graphic);
    }
    // Runs `seconds` of frames, keeping the largest graphic scale and mover height seen.
    void Watch(double seconds) {
        // Turns seconds into whole frames by rounding, so a floating-point product just below a
        // whole number does not lose a frame.
        const long long frames = std::llround(seconds * engine.Settings().fps);
        for (long long frame = 0; frame < frames; ++frame) {
            engine.Tick();
            // The pop returns to scale 1 and the arc to the ground, so their peaks can only be
            // caught by looking after every frame.
            peakScale = std::max(peakScale, graphic->LocalScale().x);
            peakHeight = std::max(peakHeight, mover->transform().Position().y);
        }
    }

    MovingCTransform* mover = nullptr;
    engine::Transform* graphic = nullptr;
    float peakScale = 0.f;
    float peakHeight = 0.f;
};

// Peaks are sampled once a frame and may fall between two frames, so the highest value seen can
// differ a little from 1.2.
constexpr float scaleTolerance = 0.02f;

TEST(MovingCTransform, MoveArrivesThenFinishesAndPops) {
    GraphicMoverWorld world;
    int finished = 0;
    const engine::Vector3 target{4.f, 0.f, 2.f};
    world.mover->WorldMove(target, 0.5f, [&] {
        ++finished;
        // The pop follows the caller's finish, so the graphic is still at rest here.
        EXPECT_FLOAT_EQ(world.graphic->LocalScale().x, 1.f);
    });
    world.RunSeconds(0.25);
    // Linear: half way at half time (within one frame of travel).
    ExpectNear(world.mover->transform().Position(), target * 0.5f, 0.3f, "half way");
    // 0.25 s + 0.6 s = 0.85 s, which covers the 0.5 s move and leaves 0.35 s for the pop to rise
    // to 1.2 and settle back at 1.
    world.Watch(0.6);
    ExpectNear(world.mover->transform().Position(), target, 1e-4f, "arrived");
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(world.peakScale, 1.2f, scaleTolerance);
    EXPECT_FLOAT_EQ(world.graphic->LocalScale().x, 1.f);
}

TEST(MovingCTransform, JumpArcsAndStretchesTheGraphic) {
    GraphicMoverWorld world;
    int finished = 0;
    const engine::Vector3 target{3.f, 0.f, 0.f};
    const float force = 2.f;
    world.mover->Jump(target, 0.3f, force, [&] { ++finished; });
    world.Watch(0.5);
    ExpectNear(world.mover->transform().Position(), target, 1e-4f, "landed");
    EXPECT_EQ(finished, 1);
    // The force argument is the height of the arc: start and target both lie at y = 0, and with a
    // force of 2 the mover peaks at about 2.
    EXPECT_NEAR(world.peakHeight, force, 0.1f);
    EXPECT_NEAR(world.peakScale, 1.2f, scaleTolerance);
    EXPECT_FLOAT_EQ(world.graphic->LocalScale().x, 1.f);
}

TEST(MovingCTransform, LocalJumpLandsInParentSpace) {
    GraphicMoverWorld world;
    engine::GameObject* parent = TestWorld::Object("Parent", {10.f, 0.f, 0.f});
    // Passing false keeps the local position, so the mover now stands at the parent's (10, 0, 0).
    // A jump to local (1, 0, 0) then lands at world x = 10 + 1 = 11.
    world.mover->transform().SetParent(&parent->transform(), false);
    world.mover->LocalJump({1.f, 0.f, 0.f}, 0.2f, 1.f);
    world.RunSeconds(0.4);
    ExpectNear(world.mover->transform().Position(), {11.f, 0.f, 0.f}, 1e-4f, "local landing");
}

TEST(MovingCTransform, NewMoveReplacesTheRunningOne) {
    GraphicMoverWorld world;
    int firstFinished = 0;
    world.mover->WorldMove({5.f, 0.f, 0.f}, 1.f, [&] { ++firstFinished; });
    world.RunSeconds(0.2);
    // The mover has no parent here, so this local target is also its world position.
    world.mover->LocalMove({0.f, 0.f, -2.f}, 0.2f);
    // The first move had 0.8 s left. Running 1.2 s would let it finish and call its callback if it
    // were still alive.
    world.RunSeconds(1.2);
    EXPECT_EQ(firstFinished, 0);
    ExpectNear(world.mover->transform().Position(), {0.f, 0.f, -2.f}, 1e-4f, "second target");

    world.mover->WorldMove({5.f, 0.f, 0.f}, 1.f, [&] { ++firstFinished; });
    world.RunSeconds(0.2);
    // Placing the mover directly has to cancel the running move as well, or the next frames would
    // pull it away from (1, 1, 1).
    world.mover->SetPosition({1.f, 1.f, 1.f});
    world.RunSeconds(1.2);
    EXPECT_EQ(firstFinished, 0);
    ExpectNear(world.mover->transform().Position(), {1.f, 1.f, 1.f}, 1e-4f, "placed");
}

TEST(MovingCTransform, ScalesAndTurns) {
    GraphicMoverWorld world;
    world.mover->ScaleUp();
    // No frame has run yet: ScaleUp sets the graphic to 0 within the call and then grows it to 1
    // over timeScaleUp.
    EXPECT_FLOAT_EQ(world.graphic->LocalScale().x, 0.f);
    world.RunSeconds(MovingCTransform::timeScaleUp + 0.05);
    EXPECT_FLOAT_EQ(world.graphic->LocalScale().x, 1.f);

    bool shrunk = false;
    world.mover->Scale(0.f, 0.2f, [&] { shrunk = true; });
    world.RunSeconds(0.3);
    EXPECT_TRUE(shrunk);
    EXPECT_FLOAT_EQ(world.graphic->LocalScale().y, 0.f);
    world.mover->ResetGraphicScale();
    ExpectNear(world.graphic->LocalScale(), engine::Vector3{1.f}, 0.f, "reset");

    world.mover->WorldRotate({0.f, 90.f, 0.f}, 0.2f);
    world.RunSeconds(0.3);
    ExpectNear(world.mover->transform().EulerAngles(), {0.f, 90.f, 0.f}, 0.01f, "turned");
}

TEST(MovingCTransform, DestroyKillsItsTweens) {
    GraphicMoverWorld world;
    world.mover->WorldMove({5.f, 0.f, 0.f}, 1.f);
    world.mover->WorldRotate({0.f, 90.f, 0.f}, 1.f);
    // Move, turn and scale use separate tweens that run side by side, hence the count of 3 below.
    world.mover->ImpressScale();
    world.engine.Tick();
    ASSERT_EQ(engine::Tweens::ActiveCount(), 3);
    // Only the mover goes: its object stays, so nothing but the mover itself stops its tweens.
    engine::GameObject::Destroy(world.mover);
    world.engine.Tick();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
