/*
 * Converts booleans, date-times, vectors and colours to and from the ints, floats and strings that
 * PlayerPrefs stores. Each setter writes the form its getter expects. The date-time and colour
 * getters take an empty string to mean there is nothing stored, and send text they cannot decode
 * through one shared error reporter before handing back the caller's default. No getter calls a
 * setter, so a bad entry is reported again on each read.
 */
#include "extension/PrefsExtension.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "extension/ColorExtension.h"
#include "extension/JsonDateTime.h"

namespace VornExtension {

namespace {

using engine::PlayerPrefs;

// Longer stored texts are cut in error lines; the store keeps them whole.
constexpr size_t kQuotedTextLimit = 120;

// A text of 120 bytes is quoted whole; one of 121 keeps its first 120 and gains "..." inside the
// quotes.
std::string Quoted(const std::string& text) {
    if (text.size() <= kQuotedTextLimit) return "'" + text + "'";
    return "'" + text.substr(0, kQuotedTextLimit) + "...'";
}

}  // namespace

void PrefsExtension::SetBool(const std::string& key, bool value) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

bool PrefsExtension::GetBool(const std::string& key, bool defaultValue) {
    // The default travels as 1 or 0, so it passes through the same comparison as a stored number.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PrefsExtension::SetDateTime(const std::string& key, const engine::DateTime& value) {
    PlayerPrefs::SetString(key, engine::RecordCodec<JsonDateTime>::ToJson(JsonDateTime(value)));
}

engine::DateTime PrefsExtension::GetDateTime(const std::string& key, const engine::DateTime& defaultValue) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    JsonDateTime stored;
    std::string error;
    if (!engine::RecordCodec<JsonDateTime>::FromJson(text, stored, error)) {
        ReportUnreadable(key, text, "date-time", error);
        return defaultValue;
    }
    // Well-formed JSON can still hold a number that is no date-time, so decoding has this second
    // way to fail, reported with the number itself.
    const auto value = engine::DateTime::TryFromBinary(stored.value);
    if (!value) {
        ReportUnreadable(key, text, "date-time", std::to_string(stored.value) + " is not a binary date-time");
        return defaultValue;
    }
    return *value;
}

void PrefsExtension::SetVector3(const std::string& key, const engine::Vector3& value) {
    // A named local lives until the function returns and so spans all three writes; an unnamed
    // temporary would be gone before the first.
    engine::PrefsBatch vector;
    PlayerPrefs::SetFloat(key + "_x", value.x);
    PlayerPrefs::SetFloat(key + "_y", value.y);
    PlayerPrefs::SetFloat(key + "_z", value.z);
}

engine::Vector3 PrefsExtension::GetVector3(const std::string& key, const engine::Vector3& defaultVector) {
    // Each axis falls back by itself: with only key + "_x" stored, as 5, and a default of (1, 2,
    // 3), the result is (5, 2, 3).
    return {PlayerPrefs::GetFloat(key + "_x", defaultVector.x),
            PlayerPrefs::GetFloat(key + "_y", defaultVector.y),
            PlayerPrefs::GetFloat(key + "_z", defaultVector.z)};
}

void PrefsExtension::SetColor(const std::string& key, const engine::Color& value) {
    PlayerPrefs::SetString(key, ColorExtension::ToHexaCode(value));
}

engine::Color PrefsExtension::GetColor(const std::string& key, const engine::Color& defaultValue) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return defaultValue;
    engine::Color color;
    if (!ColorExtension::TryParseHtmlString(text, color)) {
        ReportUnreadable(key, text, "colour",
                         "expected \"#RRGGBBAA\", \"#RRGGBB\", \"#RGBA\", \"#RGB\" or a colour name");
        return defaultValue;
    }
    return color;
}

void PrefsExtension::ReportUnreadable(const std::string& key, const std::string& text, std::string_view kind,
                                      const std::string& error) {
    // The file path is put into the message only while a store is open.
    const std::string store = PlayerPrefs::IsOpen()
                                  ? "the preferences store " + PlayerPrefs::FilePath().string()
                                  : "the preferences";
    engine::Log::Error(
        fmt::format("Key \"{}\" of {} holds {}, which is not a {} ({}); the default is used instead and the "
                    "stored text is "
                    "kept until the value is saved again",
                    key, store, Quoted(text), kind, error));
}

}  // namespace VornExtension
