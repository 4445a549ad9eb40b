#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/level/hazards/MoveTrap.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A blade running through three markers in 3D, 3 m and then 4 m apart, with a pause before each run.
class MoveTrapTest : public ::testing::Test, public TestWorld {
  protected:
    static constexpr float Frame = 1.f / 60.f;
    // Metres off a marker the body may be once it has arrived.
    static constexpr float Tolerance = 1e-3f;

    MoveTrapTest() {
        blade = Object("Blade", {20.f, 20.f, 20.f});
        for (const Vector3& at : {Vector3{0.f, 1.f, 0.f}, Vector3{3.f, 1.f, 0.f}, Vector3{3.f, 5.f, 0.f}})
            markers.push_back(Object("Marker", at));
        trap = Object("Trap")->AddComponent<MoveTrap>();
        trap->TrapOri = engine::Ref<engine::Transform>(&blade->transform());
        for (GameObject* marker : markers)
            trap->points.emplace_back(&marker->transform());
        trap->timeDelay = 0.5f;
        trap->timeMoveClose = 1.4f;
        trap->timeMoveOpen = 0.7f;
    }

    Vector3 Marker(int i) const { return markers[static_cast<size_t>(i)]->transform().Position(); }
    Vector3 Blade() const { return blade->transform().Position(); }
    // Runs until the game clock reads `time` seconds after `from`.
    void RunGameUntil(float from, float time) {
        while (engine::Time::GameTime() < from + time - 1e-5f)
            engine.Tick();
    }

    GameObject* blade = nullptr;
    std::vector<GameObject*> markers;
    MoveTrap* trap = nullptr;
};

TEST_F(MoveTrapTest, TheBodyRunsOutAlongStraightSegmentsHaltsAndComesBackEveryCycle) {
    // Linear at a constant speed over 7 m; the body may be a frame ahead or behind of the clock read here.
    const float outward = 7.f / trap->timeMoveClose * 1.5f * Frame;
    engine.Tick();
    float pauseFrom = engine::Time::GameTime();
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        // The pause leaves the body where it is, however it got there; then the run starts at the first
        // marker.
        const Vector3 before = Blade();
        RunGameUntil(pauseFrom, trap->timeDelay - 2.f * Frame);
        EXPECT_EQ(Blade(), before);
        ASSERT_TRUE(RunUntil([&] { return glm::distance(Blade(), Marker(0)) < outward; }, 10));
        const float runAt = engine::Time::GameTime();
        EXPECT_NEAR(runAt - pauseFrom, trap->timeDelay, 2.f * Frame);

        // The corner comes at 3/7 of the run.
        RunGameUntil(runAt, trap->timeMoveClose * 3.f / 7.f);
        EXPECT_NEAR(glm::distance(Blade(), Marker(1)), 0.f, outward);
        RunGameUntil(runAt, trap->timeMoveClose + 2.f * Frame);
        EXPECT_NEAR(glm::distance(Blade(), Marker(2)), 0.f, Tolerance);

        // The halt at the far end is on real time, and as long with the game paused.
        engine::Time::SetTimeScale(0.f);
        const float haltAt = engine::Time::RealTime();
        while (engine::Time::RealTime() < haltAt + MoveTrap::TurnPause + 2.f * Frame)
            engine.Tick();
        engine::Time::SetTimeScale(1.f);
        EXPECT_NEAR(glm::distance(Blade(), Marker(2)), 0.f, Tolerance);

        const float backAt = engine::Time::GameTime();
        ASSERT_TRUE(RunUntil([&] { return glm::distance(Blade(), Marker(0)) < Tolerance; }, 120));
        EXPECT_NEAR(engine::Time::GameTime() - backAt, trap->timeMoveOpen, 2.f * Frame);

        // Something knocks the body away before the next cycle.
        pauseFrom = engine::Time::GameTime();
        blade->transform().SetPosition({-5.f, 0.f, static_cast<float>(cycle)});
    }
}

TEST_F(MoveTrapTest, AMarkerMovedBetweenCyclesIsFollowedFromTheNextCycleOn) {
    const int cycleFrames = static_cast<int>(
        (trap->timeDelay + trap->timeMoveClose + MoveTrap::TurnPause + trap->timeMoveOpen) / Frame);
    ASSERT_TRUE(RunUntil([&] { return glm::distance(Blade(), Marker(2)) < Tolerance; }, cycleFrames));
    ASSERT_TRUE(RunUntil([&] { return glm::distance(Blade(), Marker(0)) < Tolerance; }, cycleFrames));

    // The far marker is carried 4 m sideways while the body rests before its next run.
    const Vector3 before = Marker(2);
    markers[2]->transform().SetPosition(before + Vector3{0.f, 0.f, 4.f});
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        bool nearTheOldPlace = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                nearTheOldPlace |= glm::distance(Blade(), before) < 0.5f;
                return glm::distance(Blade(), Marker(2)) < Tolerance;
            },
            cycleFrames));
        EXPECT_FALSE(nearTheOldPlace) << "the run still went to where the marker was";
        // And back along the new path, through the corner at marker 1.
        bool throughTheCorner = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                throughTheCorner |= glm::distance(Blade(), Marker(1)) < 0.2f;
                return glm::distance(Blade(), Marker(0)) < Tolerance;
            },
            cycleFrames));
        EXPECT_TRUE(throughTheCorner);
    }
}

TEST_F(MoveTrapTest, DestroyingTheTrapStopsItsBodyWhereItIs) {
    RunGameUntil(engine::Time::GameTime(), trap->timeDelay + trap->timeMoveClose / 2.f);
    const Vector3 stoppedAt = Blade();
    ASSERT_GT(glm::distance(stoppedAt, Marker(0)), 1.f);
    GameObject::Destroy(&trap->gameObject());
    engine.Tick();
    const Vector3 afterDestroy = Blade();
    engine.RunFrames(200);
    EXPECT_EQ(Blade(), afterDestroy);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
