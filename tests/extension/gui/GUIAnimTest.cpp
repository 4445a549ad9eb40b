/*
 * Follows screens through their show and hide animations and checks how pausing screens hold game
 * time. Tests open screens through the controller, advance time with RunSeconds and read the
 * opened and closed counters to see when completion was reported. A GUIAnim holds several
 * animations and reports once those it waits for have ended. Pauses are counted in VornEManager,
 * so game time resumes only when that count is back to zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "extension/VornEManager.h"
#include "extension/animation/GUIAnim.h"
#include "extension/animation/GraphicScale.h"
#include "tests/support/GuiTestWorld.h"

using VornExtension::VornEManager;
using VornExtension::Animation::GraphicState;
using VornExtension::Animation::GUIAnim;

namespace {

class GUIAnimTest : public GuiTestWorld {
  protected:
    // The panel's anchored position shows how far the move has got: y is 0 when the screen is
    // shown and -800 when it is hidden.
    static engine::RectTransform& Panel(AnimatedGUI& screen) {
        return *screen.transform().Find("Panel")->gameObject().GetComponent<engine::RectTransform>();
    }
};

TEST_F(GUIAnimTest, AFadeOnTheRootAndAMoveOnAChildReportWhenBothHaveEnded) {
    // Game time stands still: the screens play on real time.
    engine::Time::SetTimeScale(0.f);
    AnimatedGUI* screen = Controller().Open<AnimatedGUI>();
    ASSERT_NE(screen, nullptr);
    auto* group = screen->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(screen->anim->anims.size(), 2u);
    EXPECT_FALSE(group->interactable) << "no input while it animates";

    // At 0.75 s the fade has ended but the move has not; the further 0.35 s takes the total to 1.1
    // s, past both. Other tests wait 1.1 s for the same reason.
    RunSeconds(0.75);
    EXPECT_FLOAT_EQ(group->alpha, 1.f) << "the fade is over";
    EXPECT_EQ(screen->opened, 0) << "the move is not";
    RunSeconds(0.35);
    EXPECT_EQ(screen->opened, 1);
    EXPECT_TRUE(group->interactable);
    EXPECT_EQ(Panel(*screen).AnchoredPosition(), engine::Vector2(0.f, 0.f));

    screen->Close();
    RunSeconds(0.75);
    // The object must stay active until the longer hide animation ends, since deactivating it
    // earlier would cut the move short.
    EXPECT_TRUE(screen->gameObject().ActiveSelf());
    RunSeconds(0.35);
    EXPECT_EQ(screen->closed, 1);
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_EQ(Panel(*screen).AnchoredPosition(), engine::Vector2(0.f, -800.f));
}

TEST_F(GUIAnimTest, OpeningWhileClosingStopsTheCloseAndOpensNormally) {
    AnimatedGUI* screen = Controller().Open<AnimatedGUI>();
    RunSeconds(1.1);
    screen->Close();
    // The close needs more than 0.75 s, so 0.4 s lands in the middle of it. The 2 s after
    // reopening would be enough for the old close to finish too, had it not been stopped.
    RunSeconds(0.4);
    screen->Open();
    RunSeconds(2);
    EXPECT_EQ(screen->closed, 0) << "the stopped close never completes";
    EXPECT_EQ(screen->opened, 2);
    EXPECT_TRUE(screen->gameObject().ActiveSelf());
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_FLOAT_EQ(screen->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 1.f);
}

TEST_F(GUIAnimTest, SkippedOrMissingAnimationsJumpToTheEndState) {
    struct Case {
        bool skipOpen;
        bool skipClose;
        GraphicState state;
        bool needed;
    };
    // Each skip flag affects only its own direction: skipOpenAnim still lets a hide play, and
    // skipCloseAnim still lets a show play.
    const std::vector<Case> cases{
        {false, false, GraphicState::Visible, true}, {true, false, GraphicState::Visible, false},
        {true, false, GraphicState::Hidden, true},   {false, true, GraphicState::Hidden, false},
        {false, true, GraphicState::Visible, true},
    };
    AnimatedGUI* screen = Controller().GetGUI<AnimatedGUI>();
    GUIAnim& anim = *screen->anim;
    auto* group = screen->gameObject().GetComponent<engine::CanvasGroup>();
    for (const Case& c : cases) {
        anim.skipOpenAnim = c.skipOpen;
        anim.skipCloseAnim = c.skipClose;
        EXPECT_EQ(anim.NeedPlayAnim(c.state), c.needed) << c.skipOpen << c.skipClose;
        if (c.needed) continue;
        bool finished = false;
        // The callback has to run inside this call, because no time passes before the flag and the
        // end state are checked.
        anim.PlayAnim(c.state, [&] { finished = true; });
        EXPECT_TRUE(finished) << "at once";
        const bool visible = c.state == GraphicState::Visible;
        EXPECT_FLOAT_EQ(group->alpha, visible ? 1.f : 0.f);
        EXPECT_EQ(Panel(*screen).AnchoredPosition(), engine::Vector2(0.f, visible ? 0.f : -800.f));
    }
    // The last case left skipOpenAnim false, so only the empty list can make this answer false.
    anim.anims.clear();
    EXPECT_FALSE(anim.NeedPlayAnim(GraphicState::Visible));
}

TEST_F(GUIAnimTest, AScaleStartsAfterItsDelayAndReportsAtOnceWhenItNeedNotWait) {
    PausingGUI* screen = Controller().Open<PausingGUI>();
    ASSERT_NE(screen, nullptr);
    RunSeconds(0.1);
    EXPECT_EQ(screen->transform().LocalScale(), engine::Vector3(0.f)) << "still in its delay";
    RunSeconds(0.5);
    EXPECT_EQ(screen->opened, 1);
    EXPECT_EQ(screen->transform().LocalScale(), engine::Vector3(1.f));

    // With mustWait off, the scale no longer delays completion, so Close reports and deactivates
    // the screen without a frame being run.
    screen->gameObject().GetComponent<VornExtension::Animation::GraphicScale>()->mustWait = false;
    screen->Close();
    EXPECT_EQ(screen->closed, 1) << "reported as it starts";
    EXPECT_FALSE(screen->gameObject().ActiveSelf());
}

TEST_F(GUIAnimTest, GameTimeStandsStillUntilTheLastPausingScreenCloses) {
    PausingGUI* first = Controller().Open<PausingGUI>();
    SecondPausingGUI* second = Controller().Open<SecondPausingGUI>();
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    // Each screen holds one pause. The first close takes the count from 2 to 1 and time stays
    // stopped; the second takes it to 0 and the scale returns to 1.
    EXPECT_EQ(VornEManager::Ins()->numPaused, 2);

    first->Close();
    EXPECT_EQ(engine::Time::TimeScale(), 0.f) << "the second still holds a pause";
    RunSeconds(1);
    EXPECT_EQ(first->closed, 1) << "its hide animation played on real time";
    second->Close();
    // No time has run since Close, so the pause is released as the close begins and not when its
    // hide animation ends.
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(VornEManager::Ins()->IsPaused());
}

TEST_F(GUIAnimTest, APausingScreenOpenedTwiceHoldsOnePause) {
    PausingGUI* screen = Controller().Open<PausingGUI>();
    screen->Open();
    EXPECT_EQ(VornEManager::Ins()->numPaused, 1);
    // The screen remembers that it holds a pause, which is what keeps a second Open from adding
    // another and a later Close from releasing one it lacks.
    EXPECT_TRUE(screen->isPaused);
    screen->Close();
    EXPECT_EQ(VornEManager::Ins()->numPaused, 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);

    // Another holder keeps its pause when a screen holding none closes.
    VornEManager::Ins()->Pause();
    // Closes once while the hide is still running and again after it has ended; neither may take
    // away the pause held elsewhere.
    screen->Close();
    RunSeconds(1);
    screen->Close();
    EXPECT_EQ(VornEManager::Ins()->numPaused, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
}

}  // namespace
