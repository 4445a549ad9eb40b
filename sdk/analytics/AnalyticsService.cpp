/*
 * Records named events in a local log and, when a collector is set, delivers them to it in batches
 * over HTTP. LogEvent writes to the log, then to the queue file, then to the queue in memory; Tick
 * runs at the end of a frame and posts the front of that queue; OnAnswer drops what was accepted
 * or schedules a retry. All of them share one AnalyticsState, which Configure replaces as a whole,
 * so it has to run before properties, the session timeout or the enabled flag are set. The memory
 * queue decides what is sent, and the file lets a later run pick it up.
 */
#include "sdk/analytics/AnalyticsService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/FileRotation.h"
#include "engine/core/Log.h"
#include "engine/core/RecordJson.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace sdk {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kSinkName = "analytics.jsonl";
constexpr const char* kQueueName = "analytics-queue.jsonl";
constexpr const char* kDamagedName = "analytics-queue.damaged.jsonl";

// Counts the states made, so the answers meant for an earlier one (configured afresh, or shut down) are
// told apart; it outlives the runs.
std::uint64_t statesMade = 0;

struct AnalyticsState {
    // Runs for each state constructed, so the temporary that Configure assigns brings a new number
    // with it: if the state in use was 1, the fresh one is 2, and an answer that captured 1 is
    // ignored.
    std::uint64_t generation = ++statesMade;
    AnalyticsSettings settings;
    fs::path dataDir;
    std::ofstream sink;
    std::uintmax_t sinkBytes = 0;  // what the open sink holds
    std::ofstream queueOut;
    // Set at the first failed write, so that a full disk is reported once and not for each event.
    bool sinkFailed = false;
    bool enabled = true;
    std::map<std::string, std::string> userProperties;
    double sessionTimeout = 30 * 60;
    double lastEventAt = 0;
    int session = 0;
    std::deque<std::string> queue;  // JSON lines, oldest first
    // Set only when an event enters an empty queue. A queue loaded from disk leaves it at 0 and
    // relies on sendNow instead.
    double oldestQueuedAt = 0;
    bool sendNow = false;  // a backlog or a retry: no need to wait for a full batch
    bool inFlight = false;
    std::size_t inFlightCount = 0;
    int failures = 0;
    double retryDelay = 0;
    double nextAttemptAt = 0;
    int hookId = 0;
};

void Tick();

AnalyticsState& State() {
    static engine::Static<AnalyticsState> state;
    return *state;
}

// The setters and LogEvent come through here, so the frame hook is added at first use even without
// Configure; plain getters use State() and add no hook. A hookId of 0 means no hook yet.
AnalyticsState& Running() {
    AnalyticsState& state = State();
    if (state.hookId == 0)
        state.hookId = engine::Engine::Current().AddHook(engine::FramePhase::EndOfFrame, Tick,
                                                         AnalyticsService::kFrameOrder);
    return state;
}

double Now() {
    return engine::Time::Internal().realTime;
}

std::string Dump(const Json& json) {
    // Indent -1 keeps the text on one line, which both line-based files depend on. The replace
    // handler substitutes invalid UTF-8, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Delivery needs the data folder as well as the URL: without a folder nothing is queued, not even
// in memory.
bool HasCollector() {
    const AnalyticsState& state = State();
    return !state.settings.collectorUrl.empty() && !state.dataDir.empty();
}

// Opens the local record for appending, first moving it aside when an earlier run left it full.
void OpenSink() {
    AnalyticsState& state = State();
    state.sink.close();
    std::error_code missing;
    state.sinkBytes = fs::file_size(AnalyticsService::SinkPath(), missing);
    // On an error file_size returns the largest value of its type, which would pass the limit test
    // below and shift files for a log that does not exist yet.
    if (missing) state.sinkBytes = 0;
    if (state.sinkBytes >= state.settings.sinkLimitBytes) {
        engine::FileRotation::Shift(AnalyticsService::SinkPath(), state.settings.sinkKeptFiles);
        state.sinkBytes = 0;
    }
    state.sink.open(AnalyticsService::SinkPath(), std::ios::app | std::ios::binary);
    if (!state.sink)
        engine::Log::Error(fmt::format("Analytics: cannot write the event log '{}'; check the data folder",
                                       AnalyticsService::SinkPath().string()));
}

void WriteToSink(const std::string& line) {
    AnalyticsState& state = State();
    if (!state.sink.is_open()) return;
    state.sink << line << '\n';
    state.sink.flush();
    if (!state.sink && !state.sinkFailed) {
        state.sinkFailed = true;
        engine::Log::Error(fmt::format("Analytics: writing the event log '{}' failed; is the disk full?",
                                       AnalyticsService::SinkPath().string()));
    }
    // The extra 1 is the newline. The limit is tested after the write, so a line is never split:
    // with a limit of 4194304 and 4194300 bytes held, a 10-byte line brings the count to 4194311,
    // and the next line starts a new file.
    state.sinkBytes += line.size() + 1;
    if (state.sinkBytes >= state.settings.sinkLimitBytes) OpenSink();
}

void OpenQueueForAppending() {
    AnalyticsState& state = State();
    state.queueOut.close();
    state.queueOut.open(AnalyticsService::QueuePath(), std::ios::app | std::ios::binary);
    if (!state.queueOut)
        engine::Log::Error(
            fmt::format("Analytics: cannot write the event queue '{}'; events wait in memory only",
                        AnalyticsService::QueuePath().string()));
}

// The queue file holds exactly the events still waiting; written aside and renamed, so a crash leaves
// either the old queue or the new one.
void RewriteQueue() {
    AnalyticsState& state = State();
    // Closed before the rename, since a stream left open would go on writing to the replaced file,
    // and some platforms refuse to replace an open one.
    state.queueOut.close();
    const fs::path queuePath = AnalyticsService::QueuePath();
    fs::path temporary = queuePath;
    temporary += ".tmp";
    bool written = false;
    {
        // The inner scope closes this stream before the rename; the flush comes first so that the
        // check sees late write errors too.
        std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
        for (const std::string& line : state.queue)
            out << line << '\n';
        out.flush();
        written = static_cast<bool>(out);
    }
    std::error_code ec;
    if (written) fs::rename(temporary, queuePath, ec);
    if (!written || ec)
        engine::Log::Error(
            fmt::format("Analytics: cannot rewrite the event queue '{}'{}; sent events may be sent again",
                        queuePath.string(), ec ? ": " + ec.message() : ""));
    // Reopened even after a failed rewrite, so new events are still appended to the old file.
    OpenQueueForAppending();
}

// Reads the waiting events back as raw lines, oldest first. The parse is only a check, but a
// needed one: Tick pastes these lines into the request unparsed, so one broken line would spoil
// its whole batch. A file that cannot be opened counts as an empty queue.
void LoadQueue() {
    AnalyticsState& state = State();
    const fs::path queuePath = AnalyticsService::QueuePath();
    std::ifstream in(queuePath, std::ios::binary);
    if (!in) return;
    std::string line;
    std::vector<std::string> damaged;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        std::string error;
        const std::optional<Json> event = engine::ParseJson<Json>(line, error);
        if (!event || !event->is_object() || !event->contains("name") || !(*event)["name"].is_string()) {
            engine::Log::Error(
                fmt::format("Analytics: {}:{} is not a queued event (cut short by a crash?); it is "
                            "moved to '{}'",
                            queuePath.string(), number, kDamagedName));
            damaged.push_back(line);
            continue;
        }
        state.queue.push_back(line);
    }
    // RewriteQueue replaces this very file, so the reader has to let go of it first.
    in.close();
    if (damaged.empty()) return;
    std::ofstream aside(state.dataDir / kDamagedName, std::ios::app | std::ios::binary);
    for (const std::string& bad : damaged)
        aside << bad << '\n';
    RewriteQueue();
}

void OnAnswer(std::uint64_t sentGeneration, const engine::HttpResponse& response) {
    AnalyticsState& state = State();
    if (sentGeneration != state.generation) return;
    state.inFlight = false;
    if (response.Succeeded()) {
        // New events join at the back, so the batch sent is still at the front: with 20 in flight
        // and 3 logged meanwhile, the first 20 of 23 go and sendNow takes the other 3 without
        // waiting for a full batch.
        const std::size_t accepted = std::min(state.inFlightCount, state.queue.size());
        state.queue.erase(state.queue.begin(), state.queue.begin() + static_cast<std::ptrdiff_t>(accepted));
        state.failures = 0;
        state.retryDelay = 0;
        state.nextAttemptAt = 0;
        state.sendNow = !state.queue.empty();
        RewriteQueue();
        return;
    }
    ++state.failures;
    // With the default settings the waits are 2, 4, 8 and so on up to 256 s after the eighth
    // failure in a row; the ninth would give 512 and is cut to 300. The batch stays queued
    // throughout.
    state.retryDelay = std::min(state.settings.retrySeconds * std::pow(2.0, state.failures - 1),
                                state.settings.maxRetrySeconds);
    state.nextAttemptAt = Now() + state.retryDelay;
    state.sendNow = true;
    engine::Log::Warning(
        fmt::format("Analytics: the collector did not take {} events ({}); trying again in {} s",
                    state.inFlightCount, response.Describe(), state.retryDelay));
}

// Sends at most one batch at a time. Past the back-off, a batch leaves when it is full, when
// sendNow is set, or when the oldest event has waited long enough: by default 7 events go out
// after 5 s, while 20 go at the next tick.
void Tick() {
    AnalyticsState& state = State();
    if (!HasCollector() || state.inFlight || state.queue.empty()) return;
    const double now = Now();
    if (now < state.nextAttemptAt) return;
    // A configured size of 0 or less would otherwise post requests without events.
    const auto batchSize = static_cast<std::size_t>(std::max(1, state.settings.batchSize));
    if (state.queue.size() < batchSize && !state.sendNow &&
        now - state.oldestQueuedAt < state.settings.flushSeconds)
        return;
    const std::size_t count = std::min(batchSize, state.queue.size());
    // The properties are those held at sending time, not those in force when the events were
    // logged.
    std::string body = "{\"userProperties\":" + Dump(Json(state.userProperties)) + ",\"events\":[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) body += ',';
        body += state.queue[i];
    }
    body += "]}";
    // Marked before Send, so the answer finds the flag and the count in place whenever it arrives.
    state.inFlight = true;
    state.inFlightCount = count;
    engine::HttpRequest request =
        engine::HttpRequest::Post(state.settings.collectorUrl, std::move(body), "application/json");
    request.connectTimeoutSeconds = state.settings.timeoutSeconds;
    request.timeoutSeconds = state.settings.timeoutSeconds;
    const std::uint64_t sent = state.generation;
    engine::HttpClient::Send(std::move(request),
                             [sent](const engine::HttpResponse& response) { OnAnswer(sent, response); });
}

Json ParametersOf(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    Json params = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter.value)) {
            // A repeated name overwrites the earlier value but keeps its first place in the order.
            params[parameter.name] = *text;
            continue;
        }
        const double number = std::get<double>(parameter.value);
        if (std::isfinite(number)) {
            // Numbers are held as double, so a whole 3 is written as 3.0.
            params[parameter.name] = number;
        } else {
            engine::Log::Warning(
                fmt::format("Analytics: parameter \"{}\" of event \"{}\" is not a finite number; "
                            "it is sent as null",
                            parameter.name, eventName));
            params[parameter.name] = nullptr;
        }
    }
    return params;
}

}  // namespace

void AnalyticsService::Configure(const AnalyticsSettings& settings, const std::filesystem::path& dataDir) {
    AnalyticsState& state = State();
    // The old hook goes first, because the assignment below overwrites the only copy of its id and
    // Running would then add a second one.
    if (state.hookId != 0 && engine::Engine::Exists()) engine::Engine::Current().RemoveHook(state.hookId);
    state = AnalyticsState{};
    state.settings = settings;
    state.dataDir = dataDir;
    Running();
    if (dataDir.empty()) {
        engine::Log::Warning("Analytics: no data folder is given; events are not kept");
        return;
    }
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    OpenSink();
    // Without a collector, a queue file from an earlier run is left untouched on disk.
    if (settings.collectorUrl.empty()) return;
    LoadQueue();
    OpenQueueForAppending();
    state.sendNow = !state.queue.empty();
}

const AnalyticsSettings& AnalyticsService::Settings() {
    return State().settings;
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    Running().enabled = enabled;
}

bool AnalyticsService::IsCollectionEnabled() {
    return State().enabled;
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Running().userProperties[name] = value;
}

const std::map<std::string, std::string>& AnalyticsService::UserProperties() {
    return State().userProperties;
}

void AnalyticsService::SetSessionTimeoutDuration(double seconds) {
    // Negative values become 0, which makes an event at any later time open a new session.
    Running().sessionTimeout = std::max(0.0, seconds);
}

double AnalyticsService::SessionTimeoutSeconds() {
    return State().sessionTimeout;
}

int AnalyticsService::SessionNumber() {
    return State().session;
}

void AnalyticsService::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void AnalyticsService::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    AnalyticsState& state = Running();
    // Dropped events return before the session code, so they neither open a session nor keep one
    // alive.
    if (!state.enabled) return;
    if (name.empty()) {
        engine::Log::Error("Analytics: an event without a name is not logged; give every event a name");
        return;
    }
    const double now = Now();
    // The comparison is strict: with the default 1800 s, a gap of exactly 1800 stays in the
    // session and 1801 starts the next.
    if (state.session == 0 || now - state.lastEventAt > state.sessionTimeout) ++state.session;
    state.lastEventAt = now;

    Json event = Json::object();
    event["name"] = name;
    event["params"] = ParametersOf(name, parameters);
    WriteToSink(Dump(event));
    if (!HasCollector()) return;
    // Added after the local log was written, so only the queued copy carries the session number.
    event["session"] = state.session;
    std::string line = Dump(event);
    if (state.queueOut.is_open()) {
        state.queueOut << line << '\n';
        state.queueOut.flush();
    }
    if (state.queue.empty()) state.oldestQueuedAt = now;
    state.queue.push_back(std::move(line));
}

std::filesystem::path AnalyticsService::SinkPath() {
    // An empty path stands for no folder; joining the bare name would point into the working
    // directory.
    const fs::path& dataDir = State().dataDir;
    return dataDir.empty() ? fs::path() : dataDir / kSinkName;
}

std::filesystem::path AnalyticsService::QueuePath() {
    const fs::path& dataDir = State().dataDir;
    return dataDir.empty() ? fs::path() : dataDir / kQueueName;
}

std::size_t AnalyticsService::QueuedCount() {
    return State().queue.size();
}

bool AnalyticsService::IsSending() {
    return State().inFlight;
}

int AnalyticsService::FailedAttempts() {
    return State().failures;
}

double AnalyticsService::RetryDelaySeconds() {
    return State().retryDelay;
}

}  // namespace sdk
