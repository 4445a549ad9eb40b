/*
 * Opens the stage-clear and game-complete screens on a started game and checks what they show,
 * save and ask of the services. A test prepares the player's data first, opens the screen through
 * Services::OpenScreen, reads its widgets, then leaves it by Close, a tap or a button press. An
 * opening has effects of its own: it adds a step to the first locked skin and stops game time.
 * Tests that open the screen repeatedly therefore wait until its object is inactive before they
 * open it again. Two plain tests at the side check the percent and play-time texts without a game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extension/PlayerDatas.h"
#include "game/data/ListShopDataP.h"
#include "game/data/SkinDataP.h"
#include "game/gui/CheckPointGUI.h"
#include "game/gui/CompleteGameGUI.h"
#include "game/gui/PercentText.h"
#include "tests/game/gui/InGameFixture.h"

namespace {

class StageClearTest : public InGameFixture {
  protected:
    void SetUp() override { StartGame(); }

    // The first skin of the catalogue that is not unlocked, with `total` steps of which `done` are made.
    static std::shared_ptr<SkinDataP> LockedSkin(int total, int done) {
        // Needs a catalogue that still holds a locked skin of type SkinDataP, since the cast
        // result is used at once. The skin is the shared catalogue entry, not a copy, so the
        // numbers set here are the ones the screen reads.
        auto skin = std::dynamic_pointer_cast<SkinDataP>(Data()->ShopSkins->LockedSkin());
        skin->TotalUnlockProgress = total;
        skin->SetUnlockProgress(done);
        return skin;
    }

    // Opened now; its tweens start with the next frame.
    CheckPointGUI* OpenStageClear() {
        Services::OpenScreen("CheckPointGUI");
        return Screen<CheckPointGUI>("CheckPointGUI");
    }
    void Clear(CheckPointGUI& screen) {
        // Close leaves the object active for a while, so the wait goes on until it is inactive.
        // Only then is the time scale checked or the next screen opened.
        screen.Close();
        RunUntil([&] { return !screen.gameObject().ActiveSelf(); }, 120);
    }
};

TEST(PercentTextTest, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        float share;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes down to the even 12,
    // 37.5 up to the even 38. Rounding halves up would give 13 for the first. 1.5 stays at 150, so
    // the text has no cap at 100.
    for (const Case& c : std::vector<Case>{{0.125f, "12%"},
                                           {0.25f, "25%"},
                                           {2.f / 3.f, "67%"},
                                           {0.375f, "38%"},
                                           {1.f, "100%"},
                                           {0.f, "0%"},
                                           {0.005f, "0%"},
                                           {1.5f, "150%"}})
        EXPECT_EQ(PercentText(c.share), c.text) << c.share;
}

TEST_F(StageClearTest, EachOpeningAdvancesTheFirstLockedSkinByOneStepWhileGameTimeStandsStill) {
    struct Case {
        int total;
        int done;
        const char* from;
        const char* to;
        bool offered;
    };
    // With 1 of 8 steps the label starts at 12.5%, shown as 12%, and ends at 2/8 = 25%; the skin
    // stays locked. With 2 of 3 it goes from 67% to 3/3 = 100%, which unlocks the skin and brings
    // up the button. The first case leaves its skin locked, so the second works on the same entry
    // with new numbers.
    for (const Case& c : std::vector<Case>{{8, 1, "12%", "25%", false}, {3, 2, "67%", "100%", true}}) {
        SCOPED_TRACE(c.from);
        const std::shared_ptr<SkinDataP> skin = LockedSkin(c.total, c.done);
        CheckPointGUI* screen = OpenStageClear();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->nextSkin, skin);
        EXPECT_EQ(TimeScale(), 0.f);
        // The data already holds the new step while the label still shows the old share, so
        // leaving during the animation loses no progress.
        EXPECT_EQ(skin->UnlockProgress(), c.done + 1) << "saved at once";
        EXPECT_EQ(screen->skinProgressText->text, c.from);
        EXPECT_EQ(screen->coinText->text, "+100");
        EXPECT_TRUE(screen->skinGroup->ActiveSelf());
        EXPECT_FALSE(screen->noSkinGroup->ActiveSelf());

        // The time scale is 0 here and RunSeconds still runs its frames, so a label driven by game
        // time would stay at its first value. The extra 0.1 s lets the last frame of the tween
        // pass.
        RunSeconds(CheckPointGUI::ProgressSeconds + 0.1);
        EXPECT_EQ(screen->skinProgressText->text, c.to) << "animated on real time";
        EXPECT_NEAR(screen->skinProgressImage->fillAmount, skin->UnlockPercent(), 1e-4f);
        EXPECT_EQ(screen->getSkinButton->gameObject().ActiveSelf(), c.offered);
        EXPECT_EQ(skin->IsUnlocked(), c.offered);
        EXPECT_FALSE(skin->IsOwned()) << "owning takes the video or the shop";
        Clear(*screen);
        EXPECT_EQ(TimeScale(), 1.f);
    }
    // Looked up before the opening, because the opening itself advances this skin and could unlock
    // it if one step were left.
    const auto following = std::dynamic_pointer_cast<SkinDataP>(Data()->ShopSkins->LockedSkin());
    CheckPointGUI* screen = OpenStageClear();
    EXPECT_EQ(screen->nextSkin, following) << "the unlocked skin gives way to the next locked one";
}

TEST_F(StageClearTest, WithEverySkinUnlockedTheNoSkinGroupShowsAndNothingIsOffered) {
    for (const auto& skin : Data()->ShopSkins->Datas)
        skin->Unlock();
    CheckPointGUI* screen = OpenStageClear();
    EXPECT_EQ(screen->nextSkin, nullptr);
    EXPECT_FALSE(screen->skinGroup->ActiveSelf());
    EXPECT_TRUE(screen->noSkinGroup->ActiveSelf());
    EXPECT_FALSE(screen->getSkinButton->gameObject().ActiveSelf());
}

TEST_F(StageClearTest, TheRatingPromptIsDueOnTheSecondClearNotTheThird) {
    // The remote defaults: LevelShowRate 2, UseRate on. The prompt opens on the first and fifth
    // opportunity; the first clear is none.
    std::vector<int> counts;
    for (int clear = 1; clear <= 3; ++clear) {
        CheckPointGUI* screen = OpenStageClear();
        // Read while the screen is still open, so each entry is the count just after that clear's
        // opening.
        counts.push_back(VornExtension::PlayerDatas::RateCount());
        Clear(*screen);
    }
    EXPECT_EQ(CheckPointGUI::OpenCount(), 3);
    // The count tells opportunities, not prompts. The second clear makes it 1, the opportunity
    // that opens the prompt; the third makes it 2, which does not.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2}));
}

TEST_F(StageClearTest, NextShowsAnInterstitialOnlyPastTwoCheckpointsAndThenCloses) {
    // The rating prompt would open over the second clear and take the tap.
    Services::SetRatePromptRulesSource([] { return RatePromptRules{.UseRate = false}; });
    for (const int checkpoints : {2, 3}) {
        SCOPED_TRACE(checkpoints);
        // Drops what the pass before recorded, so the ad list below belongs to this checkpoint
        // count alone.
        services.Clear();
        DataManagerP::SetCheckPointCount(checkpoints);
        CheckPointGUI* screen = OpenStageClear();
        engine.Tick();
        Tap("CheckPointGUI/Panel/NextButton");
        // Two checkpoints are still without an ad and three are the first with one, so the pair
        // pins the limit from both sides.
        EXPECT_EQ(services.FullAds(),
                  checkpoints > 2 ? std::vector<std::string>{"next_tps"} : std::vector<std::string>{});
        EXPECT_FALSE(screen->IsOpen()) << "the ad flow is over without an ad manager";
        // IsOpen turns false at the tap, but the object goes inactive only later; the game clock
        // is checked after that.
        RunUntil([&] { return !screen->gameObject().ActiveSelf(); }, 120);
        EXPECT_EQ(TimeScale(), 1.f);
    }
}

TEST_F(StageClearTest, AWatchedVideoOwnsTheOfferedSkinAndOneClosedEarlyChangesNothing) {
    // One step in total and none made: the opening makes it 1 of 1, so the button is there without
    // waiting for the progress animation.
    const std::shared_ptr<SkinDataP> skin = LockedSkin(1, 0);
    CheckPointGUI* screen = OpenStageClear();
    ASSERT_TRUE(screen->getSkinButton->gameObject().ActiveSelf());

    // The early close comes first because it must leave the screen open and the skin unowned,
    // which lets the same button be pressed again for the watched video.
    services.WatchVideos(false);
    screen->getSkinButton->Press();
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_FALSE(skin->IsOwned());

    services.WatchVideos(true);
    screen->getSkinButton->Press();
    // Both presses ask for a video, the one closed early too, and the recorder is not cleared in
    // between, so the same placement stands twice.
    EXPECT_EQ(services.RewardedVideos(),
              (std::vector<std::string>{"get_skin_" + skin->ID, "get_skin_" + skin->ID}));
    EXPECT_TRUE(skin->IsOwned());
    EXPECT_EQ(Data()->ShopSkins->UsingID(), skin->ID) << "owning equips it";
    EXPECT_EQ(services.Events("own"), std::vector<std::string>{"own (id=" + skin->ID + ")"});
    EXPECT_FALSE(screen->IsOpen());
}

TEST(CompleteGameTimeTest, MinutesAndSecondsOfAtLeastTwoDigits) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes are not folded into hours: 3725 s is 62 * 60 + 5, so 62:05. 6000 s gives 100
    // minutes, which shows that two digits are a minimum and not a limit.
    for (const Case& c : std::vector<Case>{{59, "Total Time: 00:59"},
                                           {0, "Total Time: 00:00"},
                                           {3725, "Total Time: 62:05"},
                                           {6000, "Total Time: 100:00"}})
        EXPECT_EQ(CompleteGameGUI::TotalTimeText(c.seconds), c.text);
}

TEST_F(StageClearTest, TheGameCompleteShowsThePlayTimeAndRestartsFromTheFirstWorld) {
    GameplayManagerP::SetPlayTime(59);
    // Gives the restart some progress to wipe; without it the check on a2 would pass even if
    // nothing was reset.
    Unlock({"a2", "a3"});
    Services::OpenScreen("CompleteGameGUI");
    auto* screen = Screen<CompleteGameGUI>("CompleteGameGUI");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->timeText->text, "Total Time: 00:59");
    EXPECT_EQ(TimeScale(), 0.f);
    engine.Tick();

    Tap("CompleteGameGUI/Panel/RestartButton");
    EXPECT_FALSE(screen->IsOpen());
    ASSERT_TRUE(RunUntilLoads(2));
    EXPECT_FALSE(IsUnlocked("a2")) << "progress wiped";
    EXPECT_EQ(WorldID(), "A");
}

}  // namespace
