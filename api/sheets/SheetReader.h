#pragma once
#include <functional>
#include <string>

#include "api/sheets/SheetData.h"
#include "engine/core/AsyncOperation.h"

namespace API {

// Reads a range of an online spreadsheet through the service's values endpoint, for publishing set-up.
// The API key comes from the "sheets" settings; addresses that carry it are only ever logged masked.
class SheetReader {
  public:
    using Callback = std::function<void(const SheetData&)>;

    // The values address: base + "/v4/spreadsheets/" + sheetID + "/values/" + sheetName + "?key=" + apiKey,
    // nothing escaped.
    static std::string GetLink(const std::string& apiKey, const std::string& sheetID,
                               const std::string& sheetName);
    // GETs the range with the configured key and, once the answer has been read, logs each key-value row
    // and calls `callback` on the main thread. A failed request or a body that is not the service's
    // values record is logged as an error and calls nothing.
    static engine::AsyncOperation ReadFromSheet(const std::string& sheetID, const std::string& sheetName,
                                                Callback callback);
};

}  // namespace API
