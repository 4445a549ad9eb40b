// A body as an HTTP answer or a settings file brings it: the spreadsheet values response with its
// lookups, and the service settings the --config file holds.
#include <string>

#include "api/sheets/SheetData.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTargets.h"
#include "sdk/SdkSettings.h"

namespace fuzz {

int HttpBody(const std::uint8_t* data, std::size_t size) {
    const auto engine = QuietEngine();
    const std::string body(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const auto sheet = API::SheetData::FromJson(body, error)) {
        for (const auto& row : sheet->values) {
            if (row.empty()) continue;
            sheet->GetValue(row.front());
            sheet->GetValues(row.front());
        }
    }
    sdk::SdkSettings::Parse(body, "fuzz.json", "/nonexistent");
    return 0;
}

}  // namespace fuzz
