#pragma once
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/prefs/PlayerPrefs.h"

namespace VornExtension {

// Typed values over the preferences store, in the layouts the saved games use:
// - a bool is the int 1 or 0 and reads true only for exactly 1;
// - a date-time is the JSON text {"value": <its 64-bit binary form>};
// - a vector is three floats under key + "_x", "_y", "_z";
// - a record is its JSON text;
// - a colour is "#RRGGBBAA" (upper-case hex); "#RGB", "#RGBA", "#RRGGBB" and colour names read too.
// Missing or empty values read as the default. Text that does not parse also reads as the default and is
// reported as an error naming the key; the stored text is left as it is.
class PrefsExtension {
  public:
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue);

    static void SetDateTime(const std::string& key, const engine::DateTime& value);
    static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& defaultValue);

    static void SetVector3(const std::string& key, const engine::Vector3& value);
    static engine::Vector3 GetVector3(const std::string& key, const engine::Vector3& defaultVector);

    template <engine::RecordType T>
    static void SetValue(const std::string& key, const T& value) {
        engine::PlayerPrefs::SetString(key, engine::RecordCodec<T>::ToJson(value));
    }
    template <engine::RecordType T>
    static T GetValue(const std::string& key, const T& defaultValue) {
        const std::string text = engine::PlayerPrefs::GetString(key, "");
        if (text.empty()) return defaultValue;
        T value{};
        std::string error;
        if (!engine::RecordCodec<T>::FromJson(text, value, error)) {
            ReportUnreadable(key, text, "record", error);
            return defaultValue;
        }
        return value;
    }

    static void SetColor(const std::string& key, const engine::Color& value);
    static engine::Color GetColor(const std::string& key, const engine::Color& defaultValue);

  private:
    static void ReportUnreadable(const std::string& key, const std::string& text, std::string_view kind,
                                 const std::string& error);
};

}  // namespace VornExtension
