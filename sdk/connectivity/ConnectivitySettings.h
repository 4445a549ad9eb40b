#pragma once
#include <string>

namespace sdk {

// The connectivity probe ("connectivity" in the --config file): the no-internet notice GETs `probeUrl`
// over and over and shows itself while it cannot reach it. Empty: no probing, so the notice never shows
// (an offline desktop run is never blocked).
struct ConnectivitySettings {
    std::string probeUrl;
};

}  // namespace sdk
