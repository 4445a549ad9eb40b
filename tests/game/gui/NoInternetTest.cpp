/*
 * Drives the connection notice against a local HTTP server and checks when its popup shows.
 * Installing the services with a probe address decides where the notice sends its requests, and
 * the test then moves game time forward while the server's answers arrive on real time. Waiting
 * for pending requests after a frame keeps slow sockets from disturbing the timing. The popup
 * depends on whether an answer came at all, not on its status.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "game/gui/NoInternetGUI.h"
#include "sdk/SdkServices.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/TickUntil.h"
#include "tests/sdk/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

// The notice over a loopback server that answers every probe with `status` and counts them.
class NoInternetTest : public ::testing::Test, public TestWorld {
  protected:
    NoInternetTest() {
        // The handler reads the status when a request arrives, so a test can change the answer
        // without setting the server up again.
        server.Server().Get("/ping", [this](const httplib::Request&, httplib::Response& response) {
            ++probes;
            response.status = status;
        });
        notice = Object("NoInternet")->AddComponent<NoInternetGUI>();
        notice->popup = engine::Ref<engine::GameObject>(Child(notice->gameObject(), "Popup"));
    }

    // May be called again in the middle of a test: the notice then probes the new address from its
    // next request on.
    void Probe(const std::string& url) {
        sdk::SdkSettings settings;
        settings.connectivity.probeUrl = url;
        sdk::SdkServices::Install(engine, settings, data.Path(), false);
    }

    // Runs game time to `seconds`, letting every answer sent meanwhile arrive before time moves on.
    void RunTo(float seconds) {
        // A failed assertion in here leaves only this function, so the calling test goes on to its
        // own expectations.
        while (engine::Time::GameTime() < seconds) {
            engine.Tick();
            ASSERT_TRUE(TickUntil(engine, [] { return engine::HttpClient::PendingCount() == 0; }));
        }
    }

    bool Shown() const { return notice->popup->ActiveSelf(); }

    TempDir data;
    LoopbackServer server;
    // The server answers on its own thread while the test reads and writes these two, hence the
    // atomics.
    std::atomic<int> probes{0};
    std::atomic<int> status{200};
    NoInternetGUI* notice = nullptr;
};

TEST_F(NoInternetTest, TheNoticeShowsOnlyWhileTheServerCannotBeReachedAtAll) {
    std::string deadUrl;
    {
        // The server lives only to the end of this block. What remains is a well-formed address
        // with nothing listening behind it.
        LoopbackServer gone;
        deadUrl = gone.Url("/ping");
    }
    struct Case {
        const char* what;
        std::string url;
        int status;
        bool shown;
    };
    // The order matters: the last case follows the unreachable server, so it also checks that the
    // popup goes away again.
    const Case cases[] = {
        {"an answer", server.Url("/ping"), 200, false},
        {"an HTTP error is still an answer", server.Url("/ping"), 503, false},
        {"no server at all", deadUrl, 200, true},
        {"back online", server.Url("/ping"), 200, false},
    };
    // The target time adds up over the cases because game time is not reset between them.
    float time = NoInternetGUI::kFirstProbeSeconds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Probe(c.url);
        status = c.status;
        // The probe in flight still has the last case's address; the one after it has this one's, and
        // its result shows a delay later.
        time += 2.f * notice->timeDelay + 0.2f;
        RunTo(time);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(NoInternetTest, TheFirstProbeWaitsForFiveAndAHalfSecondsOfGameTimeAndPausedTimeHaltsProbing) {
    Probe(server.Url("/ping"));
    // The two runs stop 0.1 seconds before and after the first probe is due, which pins its moment
    // down from both sides.
    RunTo(NoInternetGUI::kFirstProbeSeconds - 0.1f);
    EXPECT_EQ(probes, 0);
    EXPECT_FALSE(Shown());
    RunTo(NoInternetGUI::kFirstProbeSeconds + 0.1f);
    EXPECT_EQ(probes, 1);
    // The answer has arrived by now, yet the request counts as open until the delay on game time
    // has passed.
    EXPECT_TRUE(notice->isRequesting);

    engine::Time::SetTimeScale(0.f);
    // Five seconds of frames at time scale zero: a wait measured on real time would end here and
    // send a second probe.
    RunSeconds(5);
    EXPECT_TRUE(TickUntil(engine, [] { return engine::HttpClient::PendingCount() == 0; }));
    EXPECT_EQ(probes, 1) << "one request at a time, and the wait is on game time";
    EXPECT_TRUE(notice->isRequesting);
}

TEST_F(NoInternetTest, WithoutAnAddressNothingIsProbedAndTheNoticeNeverShows) {
    Probe("");
    // Well past the 5.5 seconds after which a first probe would have gone out.
    RunSeconds(10);
    EXPECT_FALSE(notice->isRequesting);
    EXPECT_EQ(engine::HttpClient::PendingCount(), 0);
    EXPECT_FALSE(Shown());
}

}  // namespace
