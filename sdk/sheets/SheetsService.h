#pragma once
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/net/HttpClient.h"
#include "sdk/sheets/SheetsSettings.h"

namespace sdk {

// The spreadsheet service's values endpoint, over the HTTP client. Its address carries the API key, so
// it is only ever logged through MaskKey.
class SheetsService {
  public:
    static void Configure(const SheetsSettings& settings);
    static const SheetsSettings& Settings();

    // The base address + "/v4/spreadsheets/" + sheetId + "/values/" + range + "?key=" + apiKey, nothing
    // escaped.
    static std::string ValuesUrl(const std::string& apiKey, const std::string& sheetId,
                                 const std::string& range);
    // `url` with the value of every "key" query parameter replaced by "***".
    static std::string MaskKey(const std::string& url);
    // GETs the values of `range` with the configured key; the completion runs on the main thread.
    static engine::AsyncOperation FetchValues(const std::string& sheetId, const std::string& range,
                                              engine::HttpClient::Completion onCompleted);
};

}  // namespace sdk
