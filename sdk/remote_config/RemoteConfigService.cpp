/*
 * Serves string settings from two layers: values fetched from a URL or file, and defaults supplied
 * by the game. A fetch only fills a waiting set; ActivateAsync puts that set in force, and
 * GetValue looks there first and then in the defaults. Results that need no network are posted to
 * the end of the frame through Later, so callers hold their operation before it finishes.
 * Everything lives in one RemoteState, which Configure replaces, dropping defaults and fetched
 * values alike, so it has to come first.
 */
#include "sdk/remote_config/RemoteConfigService.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RecordJson.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"

namespace sdk {

namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::string>;

// Counts the states made, so answers meant for an earlier one (configured afresh, or shut down) are told
// apart; it outlives the runs.
std::uint64_t statesMade = 0;

struct RemoteState {
    std::uint64_t generation = ++statesMade;
    RemoteConfigSettings settings;
    Values defaults;
    Values active;
    Values fetched;
    // True between a successful fetch and its activation; it is what ActivateAsync reports to its
    // callback.
    bool fetchedUnactivated = false;
    RemoteFetchStatus status = RemoteFetchStatus::Pending;
    std::string lastError;
    bool succeededOnce = false;
    double lastSuccessAt = 0;
    // The running fetch, handed to each caller who asks for another one meanwhile.
    std::optional<engine::AsyncOperation> inFlight;
};

RemoteState& State() {
    static engine::Static<RemoteState> state;
    return *state;
}

double Now() {
    return engine::Time::Internal().realTime;
}

// Runs `work` at the end of the frame, unless the service was configured afresh or shut down meanwhile.
void Later(std::function<void()> work) {
    // The number is taken when the work is posted and compared when it runs. Work from an earlier
    // state is dropped whole, so its operation is neither completed nor failed here.
    const std::uint64_t posted = State().generation;
    engine::Engine::Current().Post([posted, work = std::move(work)] {
        if (posted == State().generation) work();
    });
}

// Reads a body of key -> value; false with `error` set when it is not one.
bool ParseValues(const std::string& body, Values& values, std::string& error) {
    std::string fault;
    const std::optional<Json> parsed = engine::ParseJson<Json>(body, fault);
    if (!parsed) {
        error = "the body is not valid JSON: " + fault;
        return false;
    }
    const Json& json = *parsed;
    if (!json.is_object()) {
        error = fmt::format("the body must be one JSON object of key -> value; it is {}", json.type_name());
        return false;
    }
    // Filled apart and moved out only at the end, so a bad key halfway leaves the caller's values
    // as they were.
    Values read;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            read[key] = value.get<std::string>();
        else if (value.is_boolean())
            read[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_null()) {
            error = fmt::format("key \"{}\" has no value (null); give it a string, number or boolean", key);
            return false;
        } else
            read[key] = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    values = std::move(read);
    return true;
}

// Ends a fetch either way. The state is brought up to date before the operation is completed or
// failed, so code reacting to it sees the new status and can start another fetch. A failure leaves
// the fetched and active values and the time of the last success untouched, so an earlier fetch
// can still be activated.
void Finish(const engine::AsyncOperation& operation, std::optional<Values> values, const std::string& error) {
    RemoteState& state = State();
    state.inFlight.reset();
    if (!values) {
        state.status = RemoteFetchStatus::Failure;
        state.lastError = error;
        operation.Fail(error);
        return;
    }
    state.fetched = std::move(*values);
    state.fetchedUnactivated = true;
    state.status = RemoteFetchStatus::Success;
    state.lastError.clear();
    state.succeededOnce = true;
    state.lastSuccessAt = Now();
    operation.Complete();
}

// A body is taken whole or not at all: one null value among many good ones fails the entire fetch.
void FinishWithBody(const engine::AsyncOperation& operation, const std::string& body,
                    const std::string& source) {
    Values values;
    std::string error;
    if (ParseValues(body, values, error)) {
        Finish(operation, std::move(values), {});
        return;
    }
    const std::string message =
        fmt::format("the answer of {} is rejected, nothing of it is used: {}", source, error);
    engine::Log::Error("Remote configuration: " + message);
    Finish(operation, std::nullopt, message);
}

void FetchFromUrl(const engine::AsyncOperation& operation) {
    const RemoteConfigSettings& settings = State().settings;
    engine::HttpRequest request = engine::HttpRequest::Get(settings.url);
    request.connectTimeoutSeconds = settings.timeoutSeconds;
    request.timeoutSeconds = settings.timeoutSeconds;
    const std::uint64_t sent = State().generation;
    engine::HttpClient::Send(std::move(request), [sent, operation](const engine::HttpResponse& response) {
        // Comes before any use of the state, which now belongs to another configuration; Finish
        // would otherwise clear that one's running fetch.
        if (sent != State().generation) return;
        if (!response.Succeeded()) {
            const std::string message =
                fmt::format("the fetch from \"remoteConfig.url\" failed ({})", response.Describe());
            engine::Log::Warning("Remote configuration: " + message + "; the values held stay in force");
            Finish(operation, std::nullopt, message);
            return;
        }
        FinishWithBody(operation, response.body, "\"remoteConfig.url\"");
    });
}

void FetchFromFile(const engine::AsyncOperation& operation) {
    // Copied, as the read happens later in the frame. Later checks the generation, so no test is
    // needed inside.
    const std::string file = State().settings.file;
    Later([operation, file] {
        std::string error;
        // The same limit as an answer over HTTP.
        const std::optional<std::string> body =
            engine::ReadTextFile(file, engine::HttpRequest{}.maxResponseBytes, error);
        if (!body) {
            const std::string message =
                fmt::format("cannot read \"remoteConfig.file\" '{}': it {}", file, error);
            engine::Log::Error("Remote configuration: " + message + "; check the path in the --config file");
            Finish(operation, std::nullopt, message);
            return;
        }
        FinishWithBody(operation, *body, fmt::format("\"remoteConfig.file\" '{}'", file));
    });
}

// Booleans get the same "true" and "false" as in ParseValues, so a default and a fetched value
// read alike. fmt gives 0.1 as "0.1", where std::to_string would give "0.100000".
std::string TextOf(const RemoteDefault& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* whole = std::get_if<long long>(&value)) return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
    return std::get<std::string>(value);
}

}  // namespace

void RemoteConfigService::Configure(const RemoteConfigSettings& settings) {
    RemoteState& state = State();
    state = RemoteState{};
    state.settings = settings;
}

const RemoteConfigSettings& RemoteConfigService::Settings() {
    return State().settings;
}

void RemoteConfigService::CheckAndFixDependencies(std::function<void(bool available)> onChecked) {
    // Read at the time of the call, not when the callback runs.
    const bool available = State().settings.available;
    Later([available, onChecked = std::move(onChecked)] {
        if (onChecked) onChecked(available);
    });
}

engine::AsyncOperation RemoteConfigService::SetDefaultsAsync(
    const std::map<std::string, RemoteDefault>& defaults) {
    Values texts;
    for (const auto& [key, value] : defaults)
        texts[key] = TextOf(value);
    engine::AsyncOperation operation;
    Later([operation, texts = std::move(texts)]() mutable {
        // Replaces the earlier defaults as a set, without merging; until the end of the frame the
        // old ones still answer.
        State().defaults = std::move(texts);
        operation.Complete();
    });
    return operation;
}

engine::AsyncOperation RemoteConfigService::FetchAsync() {
    return FetchAsync(State().settings.cacheLifetimeSeconds);
}

engine::AsyncOperation RemoteConfigService::FetchAsync(double cacheLifetimeSeconds) {
    RemoteState& state = State();
    // A running fetch is shared whatever lifetime is asked for.
    if (state.inFlight) return *state.inFlight;
    engine::AsyncOperation operation;
    // With a success at 100 s and a lifetime of 3600, a call at 3000 s completes without a new
    // request, as 2900 is below the limit. A lifetime of 0 always fetches.
    if (state.succeededOnce && Now() - state.lastSuccessAt < cacheLifetimeSeconds) {
        Later([operation] {
            RemoteState& cached = State();
            cached.status = RemoteFetchStatus::Success;
            cached.lastError.clear();
            operation.Complete();
        });
        return operation;
    }
    state.status = RemoteFetchStatus::Pending;
    // Stored before a source is started, because Finish clears it; stored afterwards, it could
    // outlast a fetch that had already ended.
    state.inFlight = operation;
    // The URL wins when both sources are set; the file is not a fallback for a failed request.
    if (!state.settings.url.empty()) {
        FetchFromUrl(operation);
    } else if (!state.settings.file.empty()) {
        FetchFromFile(operation);
    } else {
        Later([operation] {
            const std::string message =
                "no source is configured (set \"remoteConfig.url\" or \"remoteConfig.file\")";
            engine::Log::Info("Remote configuration: " + message + "; the values held stay in force");
            Finish(operation, std::nullopt, message);
        });
    }
    return operation;
}

engine::AsyncOperation RemoteConfigService::ActivateAsync(std::function<void(bool activated)> onActivated) {
    engine::AsyncOperation operation;
    Later([operation, onActivated = std::move(onActivated)] {
        RemoteState& state = State();
        const bool activated = state.fetchedUnactivated;
        if (activated) {
            // The whole set is replaced, so a key missing from the new fetch falls back to its
            // default.
            state.active = state.fetched;
            state.fetchedUnactivated = false;
        }
        if (onActivated) onActivated(activated);
        operation.Complete();
    });
    return operation;
}

RemoteFetchStatus RemoteConfigService::LastFetchStatus() {
    return State().status;
}

const std::string& RemoteConfigService::LastFetchError() {
    return State().lastError;
}

std::vector<std::string> RemoteConfigService::Keys() {
    const RemoteState& state = State();
    // The set merges keys found in both layers and sorts them; values fetched but not yet
    // activated do not count.
    std::set<std::string> keys;
    for (const auto& [key, value] : state.defaults)
        keys.insert(key);
    for (const auto& [key, value] : state.active)
        keys.insert(key);
    return {keys.begin(), keys.end()};
}

RemoteConfigValue RemoteConfigService::GetValue(const std::string& key) {
    const RemoteState& state = State();
    // Presence decides, not content: an active empty string still hides the default. A key in
    // neither layer gives a default-constructed value.
    if (const auto found = state.active.find(key); found != state.active.end())
        return RemoteConfigValue(found->second, RemoteValueSource::Remote);
    if (const auto found = state.defaults.find(key); found != state.defaults.end())
        return RemoteConfigValue(found->second, RemoteValueSource::Default);
    return {};
}

}  // namespace sdk
