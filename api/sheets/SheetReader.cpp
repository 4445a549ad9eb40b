/*
 * Requests a sheet range and hands the parsed cells to the caller. The answer passes through a
 * chain of checks, first the HTTP status and then the shape of the body, and each failed check
 * logs the reason and returns. The callback therefore runs only with data that was parsed in full.
 */
#include "api/sheets/SheetReader.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "extension/VornLogger.h"
#include "sdk/sheets/SheetsService.h"

namespace API {

namespace {

void ReportFailure(const std::string& maskedUrl, const std::string& why) {
    engine::Log::Error(fmt::format(
        "SheetReader: no values read from {}: {}; check the sheet ID, the range and the \"sheets\" settings "
        "(apiKey, baseUrl)",
        maskedUrl, why));
}

}  // namespace

std::string SheetReader::GetLink(const std::string& apiKey, const std::string& sheetID,
                                 const std::string& sheetName) {
    return sdk::SheetsService::ValuesUrl(apiKey, sheetID, sheetName);
}

engine::AsyncOperation SheetReader::ReadFromSheet(const std::string& sheetID, const std::string& sheetName,
                                                  Callback callback) {
    // Built before the request so that the start, success and failure lines all name the same
    // address, with the key masked in it.
    const std::string maskedUrl =
        sdk::SheetsService::MaskKey(GetLink(sdk::SheetsService::Settings().apiKey, sheetID, sheetName));
    engine::Log::Info("Request data from: " + maskedUrl);
    // The lambda owns its copy of the address and the moved callback, because it must not refer to
    // locals of this function once that has returned.
    return sdk::SheetsService::FetchValues(
        sheetID, sheetName,
        [maskedUrl, callback = std::move(callback)](const engine::HttpResponse& response) {
            // An error page of the service is JSON as well: only a 2xx answer holds the values.
            if (!response.Succeeded()) {
                ReportFailure(maskedUrl, response.Describe());
                return;
            }
            std::string error;
            const std::optional<SheetData> data = SheetData::FromJson(response.body, error);
            if (!data) {
                ReportFailure(maskedUrl, error);
                return;
            }
            // Rows with fewer than two cells are left out of the log but still reach the callback.
            for (const auto& row : data->values)
                if (row.size() >= 2)
                    VornExtension::VornLogger::Log("[Sheet value] " + row[0] + ": " + row[1],
                                                   VornExtension::VornLogger::Yellow);
            engine::Log::Info("Requested data from: " + maskedUrl);
            // Calling an empty std::function would throw, so a caller may pass none and just get
            // the log lines.
            if (callback) callback(*data);
        });
}

}  // namespace API
