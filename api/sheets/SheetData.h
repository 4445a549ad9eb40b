#pragma once
#include <optional>
#include <string>
#include <vector>

namespace API {

// The cells of a spreadsheet range as the values endpoint returns them: keys in the first column, their
// values in the following ones.
struct SheetData {
    std::string range;           // as the service returned it, A1 notation
    std::string majorDimension;  // "ROWS" for this use
    std::vector<std::vector<std::string>> values;

    // The response body; nothing when it is not a JSON object of that shape (`error` then says what was
    // wrong). A range without cells comes without "values" and reads as no rows.
    static std::optional<SheetData> FromJson(const std::string& body, std::string& error);

    // The second cell, trimmed, of the first row of two or more cells whose trimmed first cell is `key`
    // (case-sensitive); empty when none matches.
    std::string GetValue(const std::string& key) const;
    // Every cell after the first, trimmed and in order, of every row of three or more cells whose trimmed
    // first cell is `key`; empty when none matches.
    std::vector<std::string> GetValues(const std::string& key) const;
};

}  // namespace API
