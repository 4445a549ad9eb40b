#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "sdk/remote_config/RemoteConfigSettings.h"
#include "sdk/remote_config/RemoteConfigValue.h"
#include "sdk/remote_config/RemoteDefault.h"
#include "sdk/remote_config/RemoteFetchStatus.h"

namespace sdk {

// The remote-configuration service: defaults, values fetched from the configured address or file (one
// JSON object of key -> value: strings as they are, numbers and booleans as their text, objects and
// arrays as their JSON text), and the activated values. A body that is not such an object fails the
// fetch and nothing of it is kept. Every asynchronous call completes on the main thread at the end of a
// frame. State is cleared when the engine shuts down.
class RemoteConfigService {
  public:
    static void Configure(const RemoteConfigSettings& settings);
    static const RemoteConfigSettings& Settings();

    // Whether the service can be used (the "available" setting), answered at the end of the frame.
    static void CheckAndFixDependencies(std::function<void(bool available)> onChecked);
    // Replaces the defaults (at the end of the frame).
    static engine::AsyncOperation SetDefaultsAsync(const std::map<std::string, RemoteDefault>& defaults);
    // Fetches, unless a fetch succeeded less than `cacheLifetimeSeconds` ago (real time): then its values
    // are kept and the fetch succeeds at once. The operation fails when the fetch does; LastFetchStatus()
    // tells the same. A fetch asked for while one is under way joins it.
    static engine::AsyncOperation FetchAsync(double cacheLifetimeSeconds);
    static engine::AsyncOperation FetchAsync();  // with the settings' cache lifetime
    // Makes the last fetched values current; `onActivated(true)` when there were new ones.
    static engine::AsyncOperation ActivateAsync(std::function<void(bool activated)> onActivated = {});

    static RemoteFetchStatus LastFetchStatus();
    // Why the last fetch failed; empty after a success.
    static const std::string& LastFetchError();

    // Every key with a current value (activated or default), sorted.
    static std::vector<std::string> Keys();
    // The activated value, else the default, else an empty value of source Static.
    static RemoteConfigValue GetValue(const std::string& key);
};

}  // namespace sdk
