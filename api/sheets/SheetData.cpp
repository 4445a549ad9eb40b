/*
 * Turns a response body into rows of text cells and looks values up in them by key. Reading is
 * strict: the first part of the wrong shape ends it with a message and no data. Cells are stored
 * exactly as received, and blanks around them are dropped only when a lookup compares or returns
 * them.
 */
#include "api/sheets/SheetData.h"

#include <fmt/format.h>

#include "engine/core/RecordJson.h"

namespace API {

namespace {

std::string Trim(const std::string& text) {
    constexpr const char* blanks = " \t\n\r\f\v";
    // A text of blanks alone has to leave early, since there is no first position to cut from. For
    // " ab " the first is 1 and the last 2, which gives a length of 2.
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Reads an optional string member; false when it is there but not a string.
bool ReadString(const nlohmann::json& object, const char* name, std::string& out, std::string& error) {
    const auto found = object.find(name);
    // A missing member leaves `out` as it was and counts as success.
    if (found == object.end()) return true;
    if (!found->is_string()) {
        error = fmt::format("\"{}\" is not a string", name);
        return false;
    }
    out = found->get<std::string>();
    return true;
}

}  // namespace

std::optional<SheetData> SheetData::FromJson(const std::string& body, std::string& error) {
    const std::optional<nlohmann::json> parsed = engine::ParseJson<nlohmann::json>(body, error);
    if (!parsed || !parsed->is_object()) {
        // The parser's own message is kept in brackets when there is one; valid JSON of another
        // kind, such as a list, gets the plain text.
        error = parsed ? "the body is not a JSON object" : "the body is not a JSON object (" + error + ")";
        return std::nullopt;
    }
    const nlohmann::json& json = *parsed;
    SheetData data;
    if (!ReadString(json, "range", data.range, error) ||
        !ReadString(json, "majorDimension", data.majorDimension, error))
        return std::nullopt;
    const auto values = json.find("values");
    if (values == json.end()) return data;
    if (!values->is_array()) {
        error = "\"values\" is not a list of rows";
        return std::nullopt;
    }
    for (size_t r = 0; r < values->size(); ++r) {
        const nlohmann::json& row = (*values)[r];
        if (!row.is_array()) {
            // Rows and cells are counted from 1 in the messages, while the loops count from 0.
            error = fmt::format("row {} of \"values\" is not a list of cells", r + 1);
            return std::nullopt;
        }
        // The row is added before its cells are read, so an empty row stays in place as an empty
        // list.
        std::vector<std::string>& cells = data.values.emplace_back();
        for (size_t c = 0; c < row.size(); ++c) {
            if (!row[c].is_string()) {
                error = fmt::format("cell {} of row {} of \"values\" is not a string", c + 1, r + 1);
                return std::nullopt;
            }
            cells.push_back(row[c].get<std::string>());
        }
    }
    return data;
}

std::string SheetData::GetValue(const std::string& key) const {
    // A matching row with a single cell is passed over, so a later row with the same key can still
    // answer. `key` itself is not trimmed.
    for (const auto& row : values)
        if (row.size() >= 2 && Trim(row[0]) == key) return Trim(row[1]);
    return {};
}

std::vector<std::string> SheetData::GetValues(const std::string& key) const {
    std::vector<std::string> found;
    for (const auto& row : values) {
        // With the rows {"a", "1"} and {"a", "2", "3"}, this gives "2" and "3" for "a", while
        // GetValue gives "1".
        if (row.size() < 3 || Trim(row[0]) != key) continue;
        for (size_t i = 1; i < row.size(); ++i)
            found.push_back(Trim(row[i]));
    }
    return found;
}

}  // namespace API
