#pragma once
#include <string>

namespace sdk {

// The spreadsheet service ("sheets" in the --config file).
struct SheetsSettings {
    std::string baseUrl = "https://sheets.googleapis.com";
    std::string apiKey;  // letters, digits, '-' and '_'; never logged
    double timeoutSeconds = 10.0;
};

}  // namespace sdk
