/*
 * Carries remote values from the service into bound members and keeps them in the preferences for
 * the next launch. Bind first applies what an earlier launch saved, records it as the key's
 * default and asks for an initialisation. The Initialise routine then waits for the service, hands
 * over the defaults, fetches and activates. SetData finishes the cycle: it saves accepted values,
 * writes them into the members and raises OnFetchComplete. The list of targets and the map of
 * defaults are shared by these steps, so targets should be bound before the defaults are handed
 * over.
 */
#include "api/remote_config/RemoteConfigManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "api/ads/AdManager.h"
#include "api/ads/AdManagerConfig.h"
#include "api/remote_config/MyAPIExtention.h"
#include "api/remote_config/RemoteConfigHelper.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PrefsExtension.h"
#include "extension/VornLogger.h"
#include "sdk/remote_config/RemoteConfigService.h"

namespace API::RemoteConfig {

namespace {

// Used for log lines and error messages.
std::string ToText(const RemoteValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else
                return fmt::format("{}", v);
        },
        value);
}

// The service's defaults use the wide number types, so an int 2 becomes a long long 2 and a float
// becomes a double; bool and string pass unchanged.
sdk::RemoteDefault ToServiceDefault(const RemoteValue& value) {
    return std::visit(
        [](const auto& v) -> sdk::RemoteDefault {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                return static_cast<long long>(v);
            else if constexpr (std::is_same_v<T, float>)
                return static_cast<double>(v);
            else
                return v;
        },
        value);
}

// The saved-value key of `key` for a value of the type of `typeOf`.
std::string SaveKeyFor(const RemoteValue& typeOf, const std::string& key) {
    // Only the type held by `typeOf` matters here, not its value. The mapping must match the one
    // in TryGetSaveValue, or Bind would delete a different row from the one it read.
    return std::visit(
        [&key](const auto& kind) {
            using T = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<T, bool>)
                return RemoteConfigManager::SaveBoolKey(key);
            else if constexpr (std::is_same_v<T, int>)
                return RemoteConfigManager::SaveIntKey(key);
            else if constexpr (std::is_same_v<T, float>)
                return RemoteConfigManager::SaveFloatKey(key);
            else
                return RemoteConfigManager::SaveStringKey(key);
        },
        typeOf);
}

std::string RangeOf(const RemoteMember& member) {
    return fmt::format("[{}, {}]", member.min, member.max);
}

// The remote key of the ad settings: the ad manager's, or its built-in one when there is no ad manager.
std::string AdSettingsKey() {
    // Asked for at each use, so a key changed in the ad manager's settings is followed.
    if (const auto* ads = Ads::AdManager::Ins()) return ads->Configs().RemoteConfigKey;
    return Ads::AdManagerConfig{}.RemoteConfigKey;
}

}  // namespace

// Raised at the end of SetData, after a failed fetch as well as a successful one, but not when the
// service is unavailable.
engine::StaticEvent<> RemoteConfigManager::OnFetchComplete;

void RemoteConfigManager::Start() {
    if (autoInit) Init();
}

// For "level_show_rate" with a built-in 2 and the range 0 to 1000, a saved 5 is written to the
// member and becomes the default. A saved 5000 is deleted, and both the member and the default
// stay at 2. Binding the same target again does not list it twice, but its members are loaded
// again.
void RemoteConfigManager::Bind(IRemoteBindable& target) {
    if (std::find(bindingTargets_.begin(), bindingTargets_.end(), &target) == bindingTargets_.end())
        bindingTargets_.push_back(&target);
    for (const RemoteMember& member : target.RemoteMembers()) {
        const RemoteValue saved = TryGetSaveValue(member.key, member.Read());
        if (member.Accepts(saved)) {
            member.Write(saved);
        } else {
            // Dropped, so that it does not become the key's default either.
            engine::PlayerPrefs::DeleteKey(SaveKeyFor(saved, member.key));
            engine::Log::Error(fmt::format(
                "[RemoteConfigs] RemoteConfigManager: the saved value of \"{}\" ({}) is outside {}; it is "
                "dropped and the member keeps {}.",
                member.key, ToText(saved), RangeOf(member), ToText(member.Read())));
        }
        // Must follow the write or the deletion above, since AddDefault reads the saved row once
        // more.
        AddDefault(member.key, member.Read());
    }
    // Joins a running initialisation, or starts a new one with its own fetch when the previous one
    // has ended.
    Init();
}

// Has to be called before the target is destroyed, as the list holds plain pointers and does not
// own them. Unbinding a target that is not listed does nothing.
void RemoteConfigManager::Unbind(IRemoteBindable& target) {
    std::erase(bindingTargets_, &target);
}

void RemoteConfigManager::Init() {
    // One initialisation at a time: every binding asks for one, and one completed fetch serves them all.
    if (initialising_) return;
    // Set before the routine starts, so that a second request finds it whatever the routine has
    // done by then.
    initialising_ = true;
    StartRoutine(Initialise());
}

// The first default given for a key stays: later calls for it return early, even with another
// value or type. A value saved earlier takes precedence over the one passed in.
void RemoteConfigManager::AddDefault(const std::string& key, const RemoteValue& value) {
    if (defaults_.contains(key)) return;
    const RemoteValue stored = TryGetSaveValue(key, value);
    defaults_.emplace(key, stored);
    Log(fmt::format("Add default - saved value: {} -- {}", key, MyAPIExtention::ForLog(ToText(stored))));
}

// The type held by `defaultValue` selects which saved row is read, as each type has its own key.
// With nothing saved, the default comes back, still in the same type.
RemoteValue RemoteConfigManager::TryGetSaveValue(const std::string& key, const RemoteValue& defaultValue) {
    using engine::PlayerPrefs;
    return std::visit(
        [&key](const auto& fallback) -> RemoteValue {
            using T = std::decay_t<decltype(fallback)>;
            if constexpr (std::is_same_v<T, bool>) {
                return VornExtension::PrefsExtension::GetBool(SaveBoolKey(key), fallback);
            } else if constexpr (std::is_same_v<T, int>) {
                return PlayerPrefs::GetInt(SaveIntKey(key), fallback);
            } else if constexpr (std::is_same_v<T, float>) {
                return PlayerPrefs::GetFloat(SaveFloatKey(key), fallback);
            } else {
                // A string member keeps its own value until a fetch has saved one.
                return PlayerPrefs::HasKey(SaveStringKey(key)) ? PlayerPrefs::GetString(SaveStringKey(key))
                                                               : fallback;
            }
        },
        defaultValue);
}

// The content of `typeOf` is ignored; only its type selects the reader. The result is empty when
// the service's value does not read as that type, which cannot happen for a string.
std::optional<RemoteValue> RemoteConfigManager::GetValue(const RemoteValue& typeOf, const std::string& key) {
    return std::visit(
        [&key](const auto& kind) -> std::optional<RemoteValue> {
            using T = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<T, bool>) {
                if (const auto v = RemoteConfigHelper::GetBool(key)) return RemoteValue(*v);
            } else if constexpr (std::is_same_v<T, int>) {
                if (const auto v = RemoteConfigHelper::GetInt(key)) return RemoteValue(*v);
            } else if constexpr (std::is_same_v<T, float>) {
                if (const auto v = RemoteConfigHelper::GetFloat(key)) return RemoteValue(*v);
            } else {
                return RemoteValue(RemoteConfigHelper::GetString(key));
            }
            return std::nullopt;
        },
        typeOf);
}

engine::Routine RemoteConfigManager::Initialise() {
    // Shared with the callback, so an answer that arrives after the routine is gone still has a
    // valid place to be written. The inner optional tells "no answer yet" from "not available".
    auto checked = std::make_shared<std::optional<bool>>();
    sdk::RemoteConfigService::CheckAndFixDependencies([checked](bool available) { *checked = available; });
    // The wait holds a plain pointer: the frame's `checked` keeps the answer alive.
    const std::optional<bool>* answer = checked.get();
    co_await engine::WaitUntil{[answer] { return answer->has_value(); }};
    if (!**checked) {
        engine::Log::Error(
            "[RemoteConfigs] RemoteConfigManager: the remote-configuration service is not available; the "
            "saved and built-in values stay in force. Check the service's set-up "
            "(\"remoteConfig.available\").");
        // Cleared so that a later Init can try again. SetData is not reached on this path, so no
        // fetch is reported as complete.
        initialising_ = false;
        co_return;
    }

    // AddDefault prefers the string saved under the ad settings key; the text under "Settings"
    // serves only when there is none. It happens here, after the wait, and before the defaults are
    // copied for the service.
    AddDefault(AdSettingsKey(), engine::PlayerPrefs::GetString("Settings", ""));
    std::map<std::string, sdk::RemoteDefault> serviceDefaults;
    for (const auto& [key, value] : defaults_) {
        Log(fmt::format("Init default: {} -- {}", key, MyAPIExtention::ForLog(ToText(value))));
        serviceDefaults.emplace(key, ToServiceDefault(value));
    }
    const engine::AsyncOperation defaultsSet = sdk::RemoteConfigService::SetDefaultsAsync(serviceDefaults);
    // Each step is awaited before the next: the defaults must be in place before the fetch, and
    // the fetch must end before its status is read.
    co_await defaultsSet;
    const engine::AsyncOperation fetched = sdk::RemoteConfigService::FetchAsync(0.0);
    co_await fetched;
    // Only a successful fetch is activated. After a failure the routine still goes on to SetData,
    // which then works with the values already active or the defaults, so those waiting for
    // completion are released too.
    if (sdk::RemoteConfigService::LastFetchStatus() == sdk::RemoteFetchStatus::Success) {
        const engine::AsyncOperation activated = sdk::RemoteConfigService::ActivateAsync();
        co_await activated;
    } else {
        Log("Fetch failed: " + sdk::RemoteConfigService::LastFetchError());
    }
    // Cleared before SetData, so an Init called by a handler of OnFetchComplete starts a new round
    // instead of being ignored.
    initialising_ = false;
    SetData();
}

void RemoteConfigManager::SetData() {
    Log("<=============== Remote config fetch complete ===============>");
    SaveFetchedValues();
    Log("<===============================================>");
    // A copy: a member write may not bind or unbind, but keep the walk safe if it does.
    const std::vector<IRemoteBindable*> targets = bindingTargets_;
    for (IRemoteBindable* target : targets) {
        for (const RemoteMember& member : target->RemoteMembers())
            ApplyFetchedValue(member);
    }
    // Handlers find the members already updated, but isFetchedDatas_ is set only after they have
    // returned, so on the first fetch it is still false while they run.
    OnFetchComplete.Invoke();
    isFetchedDatas_ = true;
}

void RemoteConfigManager::SaveFetchedValues() {
    using engine::PlayerPrefs;
    // Grouped by key because several targets may bind the same one; the value is then judged by
    // all of them and saved once.
    std::map<std::string, std::vector<RemoteMember>> bound;
    for (IRemoteBindable* target : bindingTargets_) {
        for (RemoteMember& member : target->RemoteMembers())
            bound[member.key].push_back(std::move(member));
    }
    // Only the bound keys, in one commit: a body of thousands of other keys costs no synced write and
    // leaves no row behind.
    engine::PrefsBatch fetch;
    // Named, not bound: clang 14 lets no lambda capture a structured binding.
    for (const auto& entry : bound) {
        const std::string& key = entry.first;
        const std::vector<RemoteMember>& members = entry.second;
        const sdk::RemoteConfigValue value = sdk::RemoteConfigService::GetValue(key);
        // The service has neither a fetched value nor a default for this key, so there is nothing
        // to keep.
        if (value.Source() == sdk::RemoteValueSource::Static) continue;
        Log(key + ": " + MyAPIExtention::ForLog(value.StringValue()));
        // A value its member refuses is not saved: the last one it took stays in force at the next launch.
        const bool refused = std::ranges::any_of(members, [&key](const RemoteMember& member) {
            const std::optional<RemoteValue> typed = GetValue(member.Read(), key);
            // Only a value that reads as the member's type and falls outside its range counts as
            // refused, and one refusing member is enough to skip the key.
            return typed && !member.Accepts(*typed);
        });
        if (refused) continue;
        // The text is saved along with each typed form it can be read as, so "5" fills the string,
        // float and int rows. Text that is not a number leaves an int member's row as it was, and
        // the next launch loads the earlier number.
        PlayerPrefs::SetString(SaveStringKey(key), value.StringValue());
        if (const auto v = RemoteConfigHelper::GetFloat(key)) PlayerPrefs::SetFloat(SaveFloatKey(key), *v);
        if (const auto v = RemoteConfigHelper::GetInt(key)) PlayerPrefs::SetInt(SaveIntKey(key), *v);
        if (const auto v = RemoteConfigHelper::GetBool(key))
            VornExtension::PrefsExtension::SetBool(SaveBoolKey(key), *v);
    }
    const std::vector<std::string> keys = sdk::RemoteConfigService::Keys();
    // Reported as a count only, so a large configuration adds one line to the log.
    const auto others =
        std::ranges::count_if(keys, [&bound](const std::string& key) { return !bound.contains(key); });
    if (others > 0)
        Log(fmt::format("{} other keys are not bound by the game, so they are neither saved nor listed",
                        others));
}

// Ends in one of three ways: a value of the wrong type or outside the range is reported and the
// member stays as it is, and an accepted one is written. For a range of 1 to 3600, 0.5 is refused
// and 45 is written.
void RemoteConfigManager::ApplyFetchedValue(const RemoteMember& member) {
    // A key bound after the defaults went to the service is unknown to it until the next fetch.
    if (sdk::RemoteConfigService::GetValue(member.key).Source() == sdk::RemoteValueSource::Static) return;
    const std::optional<RemoteValue> value = GetValue(member.Read(), member.key);
    // Shortened text for the messages only; the value written below comes from the typed read.
    const std::string remote = MyAPIExtention::ForLog(RemoteConfigHelper::GetString(member.key));
    if (!value) {
        engine::Log::Error(
            fmt::format("[RemoteConfigs] RemoteConfigManager: the remote value of \"{}\" (\"{}\") does not "
                        "read as the member's type; the member keeps {}. Fix the value on the "
                        "remote-configuration server.",
                        member.key, remote, ToText(member.Read())));
    } else if (!member.Accepts(*value)) {
        engine::Log::Error(
            fmt::format("[RemoteConfigs] RemoteConfigManager: the remote value of \"{}\" ({}) is outside {}; "
                        "the member keeps {}. Fix the value on the remote-configuration server.",
                        member.key, remote, RangeOf(member), ToText(member.Read())));
    } else {
        member.Write(*value);
    }
}

// The switch silences progress lines only; errors go directly to the engine's log.
void RemoteConfigManager::Log(const std::string& text) const {
    if (showLog) VornExtension::VornLogger::Log("[RemoteConfigs] " + text, VornExtension::VornLogger::Yellow);
}

void RemoteConfigManager::RegisterType() {
    engine::TypeRegistry::Component<RemoteConfigManager>("RemoteConfigManager")
        .Field("showLog", &RemoteConfigManager::showLog)
        .Field("autoInit", &RemoteConfigManager::autoInit);
}

}  // namespace API::RemoteConfig
