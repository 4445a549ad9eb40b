/*
 * Checks two small HUD parts, the play clock and the jump ring, on bare objects built in the test
 * instead of a loaded screen. The references are wired by hand before the first tick, in which the
 * components start, and from then on the tests raise the game's static events and read the text,
 * fill and visibility.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameplayManagerP.h"
#include "game/gui/JumpUI.h"
#include "game/gui/TimeDisplayP.h"
#include "game/player/PlayerP.h"
#include "tests/support/TestWorld.h"

namespace {

class HudLabelsTest : public ::testing::Test, public TestWorld {
  protected:
    engine::Text* Label(const std::string& name) { return Object(name)->AddComponent<engine::Text>(); }
};

TEST_F(HudLabelsTest, ThePlayClockShowsMinutesAndSecondsFromTheStartAndOnEveryUpdate) {
    // Stored before the clock starts, because no event is raised for the first reading: 125
    // seconds are 2 minutes and 5 seconds.
    GameplayManagerP::SetPlayTime(125);
    auto* clock = Object("Clock")->AddComponent<TimeDisplayP>();
    clock->timeText = engine::Ref<engine::Text>(Label("Time"));
    engine.Tick();
    EXPECT_EQ(clock->timeText->text, "02:05");
    // Minutes run on past an hour, so 6000 seconds read 100:00, and fractions are dropped, so 59.9
    // does not round up to 01:00.
    for (const auto& [seconds, shown] : {std::pair{6000.f, "100:00"}, std::pair{59.9f, "00:59"}}) {
        GameplayManagerP::OnUpdatePlayTime.Invoke(seconds);
        EXPECT_EQ(clock->timeText->text, shown) << seconds;
    }
}

TEST_F(HudLabelsTest, TheJumpRingEmptiesAfterEachJumpAndTheLabelHidesWithoutDoubleJump) {
    auto* jump = Object("Jump")->AddComponent<JumpUI>();
    engine::Text* label = Label("JumpText");
    auto* ring = Object("Ring")->AddComponent<engine::Image>();
    jump->jumpText = engine::Ref<engine::Text>(label);
    jump->reloadImage = engine::Ref<engine::Image>(ring);
    jump->reloadTime = 1.f;
    engine.Tick();
    EXPECT_FALSE(ring->gameObject().ActiveSelf()) << "hidden until a jump";

    PlayerP::OnUpdateJumpCount.Invoke(0);
    EXPECT_FALSE(label->gameObject().ActiveSelf()) << "one jump only: no counter";

    PlayerP::OnJump.Invoke();
    EXPECT_TRUE(jump->isReloading);
    EXPECT_TRUE(ring->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ring->fillAmount, 1.f);
    RunSeconds(0.5);
    EXPECT_NEAR(ring->fillAmount, 0.5f, 0.02f);
    // Pressed again at half fill, the ring must go back to full instead of finishing the first
    // run.
    PlayerP::OnJump.Invoke();
    EXPECT_FLOAT_EQ(ring->fillAmount, 1.f) << "a second jump starts the ring again";
    ASSERT_TRUE(RunUntil([&] { return !jump->isReloading; }, 70));
    EXPECT_FALSE(ring->gameObject().ActiveSelf());
}

}  // namespace
