#pragma once
#include <string>

namespace sdk {

// The remote-configuration service ("remoteConfig" in the --config file). With neither a URL nor a file
// every fetch fails and the defaults stay in force.
struct RemoteConfigSettings {
    std::string url;   // http(s) address answering one JSON object of key -> value
    std::string file;  // a file holding such an object (relative paths: from the --config file's folder)
    double timeoutSeconds = 10.0;          // of one request
    double cacheLifetimeSeconds = 3600.0;  // FetchAsync() without a lifetime reuses a fetch this recent
    bool available = true;                 // false: the dependency check reports the service missing
};

}  // namespace sdk
