/*
 * Exercises the fetch, activate and read cycle of RemoteConfigService against a loopback HTTP
 * server or a local file. A fetch only stores new values; Activate puts them in force over the
 * defaults, and GetValue tells which layer answered. The fixture ticks the engine until each
 * asynchronous step is done, so the steps run strictly one after another. The plain tests at the
 * end cover how a value's text is read as a type, and the dependency check.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>

#include "engine/core/Engine.h"
#include "sdk/remote_config/RemoteConfigService.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/TickUntil.h"
#include "tests/sdk/TempDir.h"
#include "tests/support/LogCapture.h"

using namespace sdk;

namespace {

// Holds a flag, a whole number, a fraction, a string that itself contains JSON, and a nested
// object, so one fetch covers each of these conversions to text.
constexpr const char* kValues =
    R"({"use_rate_new": false, "level_show_rate": 4, "time_delay_show_fly_vehicle": 12.5,
    "test_android": "{\"IsShowBanner\":false}", "nested": {"a": [1, 2]}})";

// The handlers run on the server's side while the test ticks the engine, so what both touch is
// either atomic (hits) or guarded by the mutex (the dynamic answer).
class RemoteConfigServiceTest : public ::testing::Test {
  protected:
    RemoteConfigServiceTest() {
        server.Server().Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.set_content(kValues, "application/json");
        });
        server.Server().Get("/dynamic", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(mutex);
            response.status = dynamicStatus;
            response.set_content(dynamicBody, "application/json");
        });
    }

    // What "/dynamic" answers from now on.
    void Serve(int status, std::string body) {
        // Status and body change under one lock, so a request never sees the new status with the
        // old body.
        std::lock_guard lock(mutex);
        dynamicStatus = status;
        dynamicBody = std::move(body);
    }

    // One source is given and the other left empty. Each call also starts the service afresh: the
    // fetch status is Pending again afterwards.
    void Configure(const std::string& url, const std::string& file = {}) {
        RemoteConfigSettings settings;
        settings.url = url;
        settings.file = file;
        RemoteConfigService::Configure(settings);
    }

    // Waits for `operation`; whether it succeeded.
    bool Wait(const engine::AsyncOperation& operation) {
        // Without these ticks the operation would not finish. Running out of time is reported
        // here, and the result below is then not meaningful.
        EXPECT_TRUE(TickUntil(engine, [&] { return operation.IsDone(); }));
        return !operation.Failed();
    }

    // Three outcomes: true when new values came into force, false when there was nothing new, and
    // empty when the callback did not run. The callback writes to a local variable, so the wait
    // has to come before the return.
    std::optional<bool> Activate() {
        std::optional<bool> activated;
        Wait(RemoteConfigService::ActivateAsync([&](bool changed) { activated = changed; }));
        return activated;
    }

    engine::Engine engine;
    LoopbackServer server;
    std::atomic<int> hits{0};
    std::mutex mutex;
    int dynamicStatus = 200;
    std::string dynamicBody;
};

TEST_F(RemoteConfigServiceTest, FetchedValuesReplaceTheDefaultsOnceActivated) {
    TempDir dir;
    TempDir::Write(dir.Path() / "remote.json", kValues);
    // The same expectations run for the server and then for the file, so both sources must behave
    // alike.
    for (const bool fromFile : {false, true}) {
        Configure(fromFile ? "" : server.Url("/config"),
                  fromFile ? (dir.Path() / "remote.json").string() : "");
        ASSERT_TRUE(Wait(RemoteConfigService::SetDefaultsAsync(
            {{"level_show_rate", 2LL}, {"use_rate_new", true}, {"only_default", std::string("kept")}})));
        EXPECT_EQ(RemoteConfigService::LastFetchStatus(), RemoteFetchStatus::Pending);
        ASSERT_TRUE(Wait(RemoteConfigService::FetchAsync(0)));
        EXPECT_EQ(RemoteConfigService::LastFetchStatus(), RemoteFetchStatus::Success);
        // Still the default of 2, although the fetch brought 4: values must not change under
        // running code before it asks for them.
        EXPECT_EQ(RemoteConfigService::GetValue("level_show_rate").StringValue(), "2")
            << "fetched, not yet active";

        // The first call applies what was fetched and the second finds it already applied.
        EXPECT_EQ(Activate(), true);
        EXPECT_EQ(Activate(), false) << "nothing new to activate";
        const RemoteConfigValue rate = RemoteConfigService::GetValue("level_show_rate");
        EXPECT_EQ(rate.Source(), RemoteValueSource::Remote);
        EXPECT_EQ(rate.LongValue(), 4);
        EXPECT_EQ(RemoteConfigService::GetValue("use_rate_new").BoolValue(), false);
        EXPECT_EQ(RemoteConfigService::GetValue("time_delay_show_fly_vehicle").DoubleValue(), 12.5);
        EXPECT_EQ(RemoteConfigService::GetValue("test_android").StringValue(), R"({"IsShowBanner":false})");
        // An object is handed out as compact JSON text, without the spaces it was served with.
        EXPECT_EQ(RemoteConfigService::GetValue("nested").StringValue(), R"({"a":[1,2]})");
        EXPECT_EQ(RemoteConfigService::GetValue("only_default").Source(), RemoteValueSource::Default);
        EXPECT_EQ(RemoteConfigService::GetValue("unknown").Source(), RemoteValueSource::Static);
        // The keys are the union of defaults and fetched values, sorted and without duplicates:
        // level_show_rate is in both but listed once.
        EXPECT_EQ(RemoteConfigService::Keys(),
                  (std::vector<std::string>{"level_show_rate", "nested", "only_default", "test_android",
                                            "time_delay_show_fly_vehicle", "use_rate_new"}));
    }
}

TEST_F(RemoteConfigServiceTest, FailedFetchKeepsTheValuesHeld) {
    LogCapture log;
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "remote.json";
    // One way for a fetch to fail, with a fragment the reported error must contain.
    struct Case {
        const char* name;
        bool fromFile;
        int status;
        std::string body;  // empty for a file source: the file is gone
        const char* error;
    };
    // The null case also carries a valid level_show_rate of 9, which would show if a bad document
    // were applied in part. The HTTP 500 case has a perfectly good body, so the status alone must
    // reject it. 1e309 lies beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"not JSON", false, 200, "{\"level_show_rate\": ", "not valid JSON"},
        {"not an object", false, 200, "[1, 2]", "must be one JSON object"},
        {"a null value", false, 200, R"({"level_show_rate": 9, "use_rate": null})",
         "key \"use_rate\" has no value"},
        {"server error", false, 500, kValues, "HTTP 500"},
        {"100,000 nested arrays", false, 200,
         "{\"level_show_rate\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "nest deeper than 64 levels"},
        {"a number beyond double range", false, 200, R"({"level_show_rate": 1e309})", "the number 1e309"},
        {"missing file", true, 0, "", "cannot read \"remoteConfig.file\""},
    };
    for (const Case& c : cases) {
        Configure(c.fromFile ? "" : server.Url("/dynamic"), c.fromFile ? file.string() : "");
        // Every case starts from a good fetch that is activated, so level_show_rate is 4 before
        // the failure and must still be 4 after it.
        Serve(200, kValues);
        TempDir::Write(file, kValues);
        ASSERT_TRUE(Wait(RemoteConfigService::FetchAsync(0))) << c.name;
        ASSERT_EQ(Activate(), true) << c.name;

        Serve(c.status, c.body);
        // Only the file case depends on this; for the server cases the file is not the source.
        std::filesystem::remove(file);
        EXPECT_FALSE(Wait(RemoteConfigService::FetchAsync(0))) << c.name;
        EXPECT_EQ(RemoteConfigService::LastFetchStatus(), RemoteFetchStatus::Failure) << c.name;
        EXPECT_NE(RemoteConfigService::LastFetchError().find(c.error), std::string::npos)
            << c.name << ": " << RemoteConfigService::LastFetchError();
        // False shows that the failed fetch left nothing waiting to be activated.
        EXPECT_EQ(Activate(), false) << c.name << ": nothing of the failed fetch is applied";
        EXPECT_EQ(RemoteConfigService::GetValue("level_show_rate").StringValue(), "4") << c.name;
    }
    EXPECT_TRUE(log.HasError("nothing of it is used"));

    RemoteConfigService::Configure({});
    EXPECT_FALSE(Wait(RemoteConfigService::FetchAsync(0))) << "no source configured";
    EXPECT_EQ(RemoteConfigService::LastFetchStatus(), RemoteFetchStatus::Failure);
}

TEST_F(RemoteConfigServiceTest, FetchWithinTheCacheLifetimeAsksNobody) {
    Configure(server.Url("/config"));
    const engine::AsyncOperation first = RemoteConfigService::FetchAsync(60);
    // Asked for before any tick, so the first fetch is still running. Waiting for the first alone
    // completes both, with a single request to the server.
    const engine::AsyncOperation joined = RemoteConfigService::FetchAsync(60);
    ASSERT_TRUE(Wait(first));
    EXPECT_TRUE(joined.IsDone()) << "a fetch asked for during another joins it";
    EXPECT_EQ(hits, 1);

    ASSERT_TRUE(Wait(RemoteConfigService::FetchAsync(60)));
    EXPECT_EQ(hits, 1) << "the cached values serve";
    // 61 s of frames, one more than the lifetime of 60 s. The age of the cache follows engine
    // time, so no real waiting is needed.
    engine.RunFrames(61 * 60);
    ASSERT_TRUE(Wait(RemoteConfigService::FetchAsync(60)));
    EXPECT_EQ(hits, 2) << "the lifetime ran out";
    ASSERT_TRUE(Wait(RemoteConfigService::FetchAsync(0)));
    EXPECT_EQ(hits, 3) << "a lifetime of zero always asks";
}

TEST(RemoteConfigValueTest, TypedReadingsFailOnOtherTypes) {
    // An empty optional means that the reading must be refused, not that it yields zero or false.
    struct Case {
        const char* text;
        std::optional<double> number;
        std::optional<long long> whole;
        std::optional<bool> flag;
    };
    // Surrounding spaces are not trimmed, and 1.5 is no whole number rather than being cut to 1.
    // 9223372036854775808 is 2^63, one past the largest long long, so it reads as a double only.
    // 1e400 overflows a double, and nan is refused although common parsers accept it. As flags, 1
    // and 0 count but -30 does not.
    const Case cases[] = {
        {"1", 1.0, 1, true},
        {"0", 0.0, 0, false},
        {"abc", {}, {}, {}},
        {"1.5", 1.5, {}, {}},
        {"-30", -30.0, -30, {}},
        {"TRUE", {}, {}, true},
        {"off", {}, {}, false},
        {"", {}, {}, false},
        {" 2", {}, {}, {}},
        {"2 ", {}, {}, {}},
        {"9223372036854775808", 9223372036854775808.0, {}, {}},
        {"1e400", {}, {}, {}},
        {"nan", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const RemoteConfigValue value(c.text, RemoteValueSource::Remote);
        // Optionals are compared here, so a missing reading and a wrong number both fail.
        EXPECT_EQ(value.DoubleValue(), c.number) << '"' << c.text << '"';
        EXPECT_EQ(value.LongValue(), c.whole) << '"' << c.text << '"';
        EXPECT_EQ(value.BoolValue(), c.flag) << '"' << c.text << '"';
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

TEST(RemoteConfigDependencyTest, UnavailableServiceSaysSo) {
    engine::Engine engine;
    RemoteConfigSettings settings;
    settings.available = false;
    RemoteConfigService::Configure(settings);
    std::optional<bool> available;
    RemoteConfigService::CheckAndFixDependencies([&](bool ok) { available = ok; });
    // This tests that the optional is still empty, not that the answer is false: the callback must
    // not run inside the call itself.
    EXPECT_FALSE(available) << "answered at the end of the frame";
    engine.Tick();
    // Now the answer has arrived and is false. An optional that was still empty would not equal
    // false.
    EXPECT_EQ(available, false);
}

}  // namespace
