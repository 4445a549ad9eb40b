/*
 * Converts lists to and from JSON text in two stages. Split takes the array out of a wrapper
 * object and gives one piece of JSON text per element, and ReadElement turns a piece into a C++
 * value; WriteElement and Join go the other way. Wrong kinds and library exceptions met while
 * reading come back as false with the reason in error. The key "array" must stay the same in Wrap,
 * Split and Join.
 */
#include "extension/JsonHelper.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/RecordJson.h"

using engine::record_json::Json;

std::string JsonHelper::Wrap(const std::string& json) {
    // Plain concatenation without parsing: [1,2] becomes { "array": [1,2]}, and malformed text is
    // noticed only when the result is parsed.
    return "{ \"array\": " + json + "}";
}

void JsonHelper::LogUnreadable(const std::string& json, const std::string& error) {
    constexpr size_t shown = 120;
    engine::Log::Error(
        fmt::format("JsonHelper::getJsonArray: the text is not a JSON array of the expected "
                    "elements ({}); using an empty list. Text: {}{}",
                    error, json.substr(0, shown), json.size() > shown ? "..." : ""));
}

namespace JsonArrayText {

namespace {

// The overloads choose the accepted JSON kind through isKind; kind is only its wording in
// messages. A failure leaves out unchanged, since it is assigned last.
template <class T>
bool ReadScalar(const std::string& text, T& out, std::string& error, bool (Json::*isKind)() const noexcept,
                const char* kind) {
    try {
        const std::optional<Json> parsed = engine::ParseJson<Json>(text, error);
        if (!parsed) return false;
        const Json& json = *parsed;
        // get<T> converts between number kinds, so without this test 2.5 would be read as the int
        // 2.
        if (!(json.*isKind)()) {
            error = fmt::format("expected {}, found {}", kind, json.type_name());
            return false;
        }
        // Out-of-range numbers would wrap, or be undefined to convert, in get<T>.
        try {
            engine::record_json::CheckFits<T>(json);
        } catch (const engine::record_json::MemberError&) {
            // Caught here rather than below so the message can name the value: 3000000000 is an
            // integer but does not fit an int.
            error = fmt::format("{} does not fit {}", engine::record_json::Dump(json), kind);
            return false;
        }
        out = json.get<T>();
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace

bool Split(const std::string& wrapperText, std::vector<std::string>& elements, std::string& error) {
    try {
        const std::optional<Json> parsed = engine::ParseJson<Json>(wrapperText, error);
        if (!parsed) return false;
        const Json& json = *parsed;
        // A wrapper that is not an object and an object without the key both end up as end(), so
        // one comparison covers both.
        const auto array = json.is_object() ? json.find("array") : json.end();
        if (array == json.end() || !array->is_array()) {
            // Names the type at fault: the wrapper's when there is no "array" member, otherwise
            // the member's, as in {"array": 5}, which reports a number.
            error = fmt::format("expected an array, found {}",
                                array == json.end() ? json.type_name() : array->type_name());
            return false;
        }
        // Cleared only once the shape is accepted, so unreadable text leaves the caller's list as
        // it was.
        elements.clear();
        for (const Json& element : *array)
            elements.push_back(engine::record_json::Dump(element));
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}

std::string Join(const std::vector<std::string>& elements) {
    Json array = Json::array();
    // Each element must be valid JSON text, because parse throws otherwise and nothing here
    // catches it. Parsing also keeps 1 a number; pushing the text itself would store the string
    // "1".
    for (const std::string& element : elements)
        array.push_back(Json::parse(element));
    Json wrapper = Json::object();
    wrapper["array"] = std::move(array);
    return engine::record_json::Dump(wrapper);
}

bool ReadElement(const std::string& text, std::string& out, std::string& error) {
    return ReadScalar(text, out, error, &Json::is_string, "a string");
}
bool ReadElement(const std::string& text, bool& out, std::string& error) {
    return ReadScalar(text, out, error, &Json::is_boolean, "a bool");
}
bool ReadElement(const std::string& text, int& out, std::string& error) {
    // Accepts whole-number notation only: 2 is read, 2.0 is refused as a floating-point value.
    return ReadScalar(text, out, error, &Json::is_number_integer, "an int");
}
bool ReadElement(const std::string& text, int64_t& out, std::string& error) {
    return ReadScalar(text, out, error, &Json::is_number_integer, "a 64-bit int");
}
bool ReadElement(const std::string& text, float& out, std::string& error) {
    // is_number takes integers too, so a list written as [1, 2.5] reads in full.
    return ReadScalar(text, out, error, &Json::is_number, "a number");
}
bool ReadElement(const std::string& text, double& out, std::string& error) {
    return ReadScalar(text, out, error, &Json::is_number, "a number");
}

std::string WriteElement(const std::string& value) {
    return engine::record_json::Dump(Json(value));
}
std::string WriteElement(bool value) {
    return Json(value).dump();
}
std::string WriteElement(int value) {
    return Json(value).dump();
}
std::string WriteElement(int64_t value) {
    return Json(value).dump();
}
std::string WriteElement(float value) {
    // The float is widened to double before printing, so 0.1f is written as 0.10000000149011612
    // and reads back as the same float.
    return Json(value).dump();
}
std::string WriteElement(double value) {
    // NaN and infinity have no JSON form and are written as null, which ReadElement refuses as not
    // a number.
    return Json(value).dump();
}

}  // namespace JsonArrayText
