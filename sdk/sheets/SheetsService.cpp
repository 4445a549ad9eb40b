/*
 * Holds the spreadsheet settings and sends GET requests for cell ranges with them. FetchValues
 * reads the settings at the moment of the call, so Configure has to come first; a later change
 * does not alter an address already built.
 */
#include "sdk/sheets/SheetsService.h"

#include "engine/core/StaticReset.h"

namespace sdk {

namespace {

SheetsSettings& State() {
    static engine::Static<SheetsSettings> settings;
    return *settings;
}

}  // namespace

void SheetsService::Configure(const SheetsSettings& settings) {
    State() = settings;
}

const SheetsSettings& SheetsService::Settings() {
    return State();
}

std::string SheetsService::ValuesUrl(const std::string& apiKey, const std::string& sheetId,
                                     const std::string& range) {
    return State().baseUrl + "/v4/spreadsheets/" + sheetId + "/values/" + range + "?key=" + apiKey;
}

std::string SheetsService::MaskKey(const std::string& url) {
    const size_t query = url.find('?');
    if (query == std::string::npos) return url;
    std::string masked = url.substr(0, query);
    size_t at = query;
    while (at < url.size()) {
        // Searching from at + 1 skips the part's own separator. With no further '&', find gives
        // npos, the largest size_t, so min picks the end of the url.
        const size_t end = std::min(url.find('&', at + 1), url.size());
        const std::string part = url.substr(at, end - at);  // starts with '?' or '&'
        // Starting rfind at 1 tests for "key=" right after the separator, so "&mykey=a" is left
        // alone and "?key=abc" becomes "?key=***".
        masked += part.rfind("key=", 1) == 1 ? part.substr(0, 5) + "***" : part;
        at = end;
    }
    return masked;
}

engine::AsyncOperation SheetsService::FetchValues(const std::string& sheetId, const std::string& range,
                                                  engine::HttpClient::Completion onCompleted) {
    const SheetsSettings& settings = State();
    engine::HttpRequest request = engine::HttpRequest::Get(ValuesUrl(settings.apiKey, sheetId, range));
    request.connectTimeoutSeconds = settings.timeoutSeconds;
    request.timeoutSeconds = settings.timeoutSeconds;
    return engine::HttpClient::Send(std::move(request), std::move(onCompleted));
}

}  // namespace sdk
