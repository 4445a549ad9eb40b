#pragma once
#include <string>

namespace sdk {

// The attribution SDK ("attribution" in the --config file).
struct AttributionSettings {
    std::string appToken = "roomrunhouse";   // letters and digits; never logged
    std::string environment = "production";  // "production" or "sandbox"
};

}  // namespace sdk
