/*
 * Plays the launch screen against a staged end of the ad phase, of the remote fetch and of the
 * world's loading, and measures when it closes. A test sets the times, launches the screen and
 * runs frames until the close callback has noted the real time. The bar fills over 11 seconds
 * unless what it waits for ends sooner, in which case it finishes within one more second; the
 * screen then also waits for the world.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/flow/Services.h"
#include "game/gui/LoadingGUI.h"
#include "tests/support/GuiTestWorld.h"
#include "tests/support/ServiceRecorder.h"

namespace {

// Infinity works as a time that is not reached: adding a start time leaves it infinite, and a
// closing time below it means that the screen has closed.
constexpr float kNever = std::numeric_limits<float>::infinity();

// The launch screen of the game's content, with the ad and remote-configuration waits played by the test:
// each is over from a given real time on.
class LoadingScreenTest : public GuiTestWorld {
  protected:
    LoadingScreenTest() : GuiTestWorld(&RegisterGameTypes) {
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        // The sources read the fields each time they are asked, so a test may set its times after
        // the fixture is built, up to the launch itself.
        Services::SetLoadingSource({
            .isAppOpenPhaseOver = [this] { return Now() >= appOpenOverAt; },
            .isRemoteFetched = [this] { return Now() >= fetchedAt; },
            .appOpenAllowance = [] { return 10.f; },
            .showBanner = [this] { ++banners; },
        });
    }

    static float Now() { return engine::Time::RealTime(); }

    // Opens the screen as the application manager does; the world is ready from `readyAt`.
    LoadingGUI& Launch(bool waitFirebase, float readyAt) {
        // The wait flag is set before the screen opens, since it decides what the bar waits for.
        auto* loading = Controller().GetGUI<LoadingGUI>("LoadingGUI");
        EXPECT_NE(loading, nullptr);
        loading->waitFirebase = waitFirebase;
        // The ready time is captured by value because the screen goes on asking for it after this
        // function has returned.
        Services::OpenLoadingScreen(
            *Object("AppManager")->AddComponent<engine::Component>(), [readyAt] { return Now() >= readyAt; },
            [this] {
                // The banner count is copied at the moment of closing, so a banner shown only
                // afterwards would leave it at 0.
                closedAt = Now();
                bannersAtClose = banners;
            });
        return *loading;
    }

    ServiceRecorder services;
    float appOpenOverAt = kNever;
    float fetchedAt = kNever;
    float closedAt = kNever;
    int banners = 0;
    int bannersAtClose = 0;
};

TEST_F(LoadingScreenTest, TheBarFinishesEarlyOnceTheAppOpenPhaseIsOverAndClosesAtItsEnd) {
    // The bar stands at about 3/11 when the ad phase ends at 3 seconds, then fills the rest in one
    // second, so the close comes at 4 instead of 11.
    appOpenOverAt = 3.f;
    LoadingGUI& loading = Launch(false, 0.f);
    EXPECT_TRUE(loading.IsOpen());
    EXPECT_EQ(Services::OpenScreens(), std::vector<std::string>{"LoadingGUI"});
    // Stops just short of the 3 seconds, while the long fill is still running. The missing 0.05
    // seconds is under 0.005 of the bar, within the tolerance.
    RunSeconds(2.95);
    EXPECT_NEAR(loading.loadImage->fillAmount, 3.f / 11.f, 0.01f) << "the long fill runs over 10 + 1 seconds";
    ASSERT_TRUE(RunUntil([&] { return closedAt < kNever; }, 120));
    EXPECT_NEAR(closedAt, 4.f, 0.05f) << "one more second from where the bar stood";
    EXPECT_FLOAT_EQ(loading.loadImage->fillAmount, 1.f);
    EXPECT_TRUE(loading.loadEnded);
    EXPECT_EQ(bannersAtClose, 1) << "the banner shows before the screen closes";
    // The object is still to be switched off after the close callback, so the screen gets a second
    // to finish.
    RunSeconds(1);
    EXPECT_FALSE(loading.gameObject().ActiveSelf());
    EXPECT_EQ(services.Screens(), (std::vector<std::string>{"Open LoadingGUI", "Close LoadingGUI"}));
    EXPECT_FALSE(log.HasLine("LoadingGUI not available"));
}

TEST_F(LoadingScreenTest, TheScreenClosesWhenTheBarIsFullAndTheWorldIsReady) {
    struct Case {
        const char* what;
        float appOpenOverAt;
        bool waitFirebase;
        float fetchedAt;
        float readyAt;
        float closesAt;
    };
    // The closing time is the later of the full bar and the ready world. A fetch at 2 fills the
    // bar at 3; without that wait the ad phase at 1 fills it at 2. In the third case the bar is
    // full at 11 but the world is ready only at 12.5.
    const Case cases[] = {
        {"no app-open ad ever: the long fill", kNever, false, kNever, 0.f, 11.f},
        {"a fetch that never completes holds the bar to its end", 1.f, true, kNever, 0.f, 11.f},
        {"then the screen waits for the world", 1.f, true, kNever, 12.5f, 12.5f},
        {"the fetch waited for ends the bar early", 1.f, true, 2.f, 0.f, 3.f},
        {"a fetch not waited for does not matter", 1.f, false, kNever, 0.f, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Real time runs on from case to case, so each case counts its times from here.
        const float start = Now();
        appOpenOverAt = start + c.appOpenOverAt;
        fetchedAt = start + c.fetchedAt;
        closedAt = kNever;
        LoadingGUI& loading = Launch(c.waitFirebase, start + c.readyAt);
        ASSERT_TRUE(RunUntil([&] { return closedAt < kNever; }, 1200));
        EXPECT_NEAR(closedAt - start, c.closesAt, 0.05f);
        // A fresh screen for each launch: it is never reused.
        engine::GameObject::Destroy(&loading.gameObject());
        // The frame lets the destruction go through before the next launch asks for the screen by
        // the same name.
        engine.Tick();
    }
}

}  // namespace
