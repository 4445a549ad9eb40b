/*
 * Parses the service settings from JSON text, starting from defaults and overwriting a field only
 * when its value passes a check. Parse makes sure the text is one JSON object, then hands the root
 * to one function per section it reads. Each of those opens a SectionReader, which looks keys up,
 * checks type and range, logs rejected values, and on destruction warns about keys nobody asked
 * for. Rules that span keys or normalize a value run after the reads, on whatever value was kept.
 */
#include "sdk/SdkSettings.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/RecordJson.h"
#include "engine/net/HttpClient.h"

namespace sdk {

std::string AdNetworkSettings::DefaultSdkKey() {
    return "RoomrunHouseAdNetworkSdkKey0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVW";
}

namespace {

using Json = nlohmann::json;

// A value for messages: short, and never a secret's.
std::string Shown(const Json& value) {
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default
    // handler would throw while an error message is being built.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Cuts to 57 characters plus three dots, so the result is at most 60 long.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// True for empty text, so callers that need at least one character test for that themselves.
bool AllOf(const std::string& text, const std::function<bool(unsigned char)>& allowed) {
    for (unsigned char c : text)
        if (!allowed(c)) return false;
    return true;
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold for non-ASCII bytes.
bool IsAlnum(unsigned char c) {
    return std::isalnum(c) != 0;
}

// Reads the keys of one section, reporting each bad value with its full key and the default kept.
class SectionReader {
  public:
    // Keeps a pointer into `root`, so the parsed document must outlive the reader.
    SectionReader(const Json& root, std::string section, std::string source)
        : section_(std::move(section)), source_(std::move(source)) {
        const auto found = root.find(section_);
        if (found == root.end()) return;
        if (!found->is_object()) {
            engine::Log::Error(
                fmt::format("{}: \"{}\" must be an object of settings; got {}; using the defaults", source_,
                            section_, Shown(*found)));
            // With object_ left null, every lookup finds nothing and the destructor stays silent:
            // a malformed section gives this one error and keeps all its defaults.
            return;
        }
        object_ = &*found;
    }
    // A copy would report the unknown keys a second time when destroyed.
    SectionReader(const SectionReader&) = delete;

    // Runs when the section's function returns, by which time known_ holds each key that was asked
    // for. A key read nowhere is therefore reported as unknown, even if it has a field in the
    // settings.
    ~SectionReader() {
        if (!object_) return;
        for (const auto& [key, value] : object_->items())
            if (!known_.count(key))
                engine::Log::Warning(
                    fmt::format("{}: unknown setting \"{}.{}\" is ignored", source_, section_, key));
    }

    void Number(const char* key, double& target, double min, double max) {
        const Json* value = Find(key);
        if (!value) return;
        // The type test comes first because get<double>() throws on a value that is not a number.
        // Both bounds are inclusive, and whole numbers such as 5 pass too.
        if (value->is_number() && std::isfinite(value->get<double>()) && value->get<double>() >= min &&
            value->get<double>() <= max) {
            target = value->get<double>();
            return;
        }
        // The upper bound is left out of the message when it is 1e300 or more, which stands for no
        // limit.
        Bad(key,
            max < 1e300 ? fmt::format("a number from {} to {}", min, max)
                        : fmt::format("a number of at least {}", min),
            Shown(*value), fmt::format("{}", target));
    }

    void Integer(const char* key, int& target, int min, int max) {
        const Json* value = Find(key);
        if (!value) return;
        // Compared as long long before narrowing to int: 4294967297 would otherwise wrap to 1 and
        // pass as a batch size. A value written 20.0 is a float in JSON and is refused.
        if (value->is_number_integer() && value->get<long long>() >= min && value->get<long long>() <= max) {
            target = value->get<int>();
            return;
        }
        Bad(key, fmt::format("a whole number from {} to {}", min, max), Shown(*value),
            std::to_string(target));
    }

    void Bool(const char* key, bool& target) {
        const Json* value = Find(key);
        if (!value) return;
        if (value->is_boolean()) {
            target = value->get<bool>();
            return;
        }
        Bad(key, "true or false", Shown(*value), target ? "true" : "false");
    }

    // A string that `valid` accepts. A secret's value appears in no message.
    void Text(const char* key, std::string& target, const std::string& wanted,
              const std::function<bool(const std::string&)>& valid, bool secret = false) {
        const Json* value = Find(key);
        if (!value) return;
        // `valid` only ever sees strings; another JSON type fails the first test and is reported
        // like a bad value.
        if (value->is_string() && valid(value->get<std::string>())) {
            target = value->get<std::string>();
            return;
        }
        // For a secret, both the rejected value and the one kept are replaced with fixed words.
        Bad(key, wanted, secret ? "a value that is not shown" : Shown(*value),
            secret ? "the default" : "\"" + target + "\"");
    }

    const std::string& Source() const { return source_; }

  private:
    const Json* Find(const char* key) {
        // Recorded before the lookup, so a key counts as known whether or not it is present and
        // whether or not its value is accepted.
        known_.insert(key);
        if (!object_) return nullptr;
        const auto found = object_->find(key);
        return found == object_->end() ? nullptr : &*found;
    }

    void Bad(const char* key, const std::string& wanted, const std::string& got, const std::string& kept) {
        // An empty kept value, bare or in quotes as Text passes it, is shown as "none".
        engine::Log::Error(fmt::format("{}: \"{}.{}\" must be {}; got {}; using {}", source_, section_, key,
                                       wanted, got, kept.empty() || kept == "\"\"" ? "none" : kept));
    }

    std::string section_;
    std::string source_;
    const Json* object_ = nullptr;
    std::set<std::string> known_;
};

// Empty text is accepted and means that no address is set.
const auto kOptionalWebAddress = [](const std::string& text) {
    return text.empty() || engine::HttpClient::IsWebAddress(text);
};
constexpr const char* kOptionalWebAddressWanted = "an http:// or https:// address, or \"\"";

void ReadAds(const Json& root, const std::string& source, AdNetworkSettings& ads) {
    SectionReader r(root, "ads", source);
    r.Text(
        "sdkKey", ads.sdkKey, "a key of letters and digits",
        [](const std::string& key) { return !key.empty() && AllOf(key, IsAlnum); }, true);
    r.Text("countryCode", ads.countryCode, "a two-letter country code", [](const std::string& code) {
        return code.size() == 2 && AllOf(code, [](unsigned char c) { return std::isalpha(c) != 0; });
    });
    // Done after the read, so lower-case input is accepted and stored in capitals: "us" becomes
    // "US".
    for (char& c : ads.countryCode)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    constexpr double kLong = 3600.0;
    r.Number("initSeconds", ads.initSeconds, 0, kLong);
    r.Number("loadSeconds", ads.loadSeconds, 0, kLong);
    r.Number("loadJitterSeconds", ads.loadJitterSeconds, 0, kLong);
    // Each rate is a fraction checked by itself from 0 to 1; no rule ties the three together.
    r.Number("failureRate", ads.failureRate, 0, 1);
    r.Number("fillRate", ads.fillRate, 0, 1);
    r.Number("displayFailureRate", ads.displayFailureRate, 0, 1);
    r.Number("appOpenSeconds", ads.appOpenSeconds, 0, kLong);
    r.Number("interstitialSeconds", ads.interstitialSeconds, 0, kLong);
    r.Number("rewardedSeconds", ads.rewardedSeconds, 0, kLong);
    r.Bool("autoClose", ads.autoClose);
    r.Text("clickUrl", ads.clickUrl, kOptionalWebAddressWanted, kOptionalWebAddress);
    constexpr double kMaxRevenue = 1000.0;
    r.Number("appOpenRevenue", ads.appOpenRevenue, 0, kMaxRevenue);
    r.Number("interstitialRevenue", ads.interstitialRevenue, 0, kMaxRevenue);
    r.Number("rewardedRevenue", ads.rewardedRevenue, 0, kMaxRevenue);
    r.Number("bannerRevenue", ads.bannerRevenue, 0, kMaxRevenue);
}

void ReadRemoteConfig(const Json& root, const std::string& source, const std::filesystem::path& baseDir,
                      RemoteConfigSettings& remote) {
    SectionReader r(root, "remoteConfig", source);
    r.Text("url", remote.url, kOptionalWebAddressWanted, kOptionalWebAddress);
    r.Text("file", remote.file, "a file path, or \"\"", [](const std::string&) { return true; });
    // A relative path is taken from the base folder and tidied without touching the disk:
    // "../rc.json" under "settings" becomes "rc.json". An absolute path, or an empty base folder,
    // leaves the text unchanged.
    if (!remote.file.empty() && std::filesystem::path(remote.file).is_relative() && !baseDir.empty())
        remote.file = (baseDir / remote.file).lexically_normal().string();
    r.Number("timeoutSeconds", remote.timeoutSeconds, 0.001, 600);
    r.Number("cacheLifetimeSeconds", remote.cacheLifetimeSeconds, 0, 1e9);
    r.Bool("available", remote.available);
}

void ReadAnalytics(const Json& root, const std::string& source, AnalyticsSettings& analytics) {
    SectionReader r(root, "analytics", source);
    r.Text("collectorUrl", analytics.collectorUrl, kOptionalWebAddressWanted, kOptionalWebAddress);
    r.Integer("batchSize", analytics.batchSize, 1, 1000);
    r.Number("flushSeconds", analytics.flushSeconds, 0, 86400);
    r.Number("retrySeconds", analytics.retrySeconds, 0.001, 86400);
    r.Number("maxRetrySeconds", analytics.maxRetrySeconds, 0.001, 86400);
    r.Number("timeoutSeconds", analytics.timeoutSeconds, 0.001, 600);
    // Each value may be in range by itself and still contradict the other, also when just one is
    // configured and the other is a default. The larger one wins: a retry of 60 with a maximum of
    // 30 gives 60 for both.
    if (analytics.maxRetrySeconds < analytics.retrySeconds) {
        engine::Log::Error(
            fmt::format("{}: \"analytics.maxRetrySeconds\" ({}) is below \"analytics.retrySeconds\" "
                        "({}); using {} for both",
                        source, analytics.maxRetrySeconds, analytics.retrySeconds, analytics.retrySeconds));
        analytics.maxRetrySeconds = analytics.retrySeconds;
    }
}

void ReadAttribution(const Json& root, const std::string& source, AttributionSettings& attribution) {
    SectionReader r(root, "attribution", source);
    r.Text(
        "appToken", attribution.appToken, "a token of letters and digits",
        [](const std::string& token) { return !token.empty() && AllOf(token, IsAlnum); }, true);
    r.Text("environment", attribution.environment, "\"production\" or \"sandbox\"",
           [](const std::string& environment) {
               return environment == "production" || environment == "sandbox";
           });
}

void ReadSheets(const Json& root, const std::string& source, SheetsSettings& sheets) {
    SectionReader r(root, "sheets", source);
    r.Text("baseUrl", sheets.baseUrl, "an http:// or https:// address",
           [](const std::string& url) { return engine::HttpClient::IsWebAddress(url); });
    // Strips all trailing slashes, so a base ending in "api//" ends in "api". The empty test
    // guards back(), which is undefined on an empty string.
    while (!sheets.baseUrl.empty() && sheets.baseUrl.back() == '/')
        sheets.baseUrl.pop_back();
    r.Text(
        "apiKey", sheets.apiKey, "a key of letters, digits, '-' and '_'",
        [](const std::string& key) {
            // There is no test for empty text here, so "" is accepted as a key, unlike the ads key
            // and the attribution token.
            return AllOf(key, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
        },
        true);
    r.Number("timeoutSeconds", sheets.timeoutSeconds, 0.001, 600);
}

}  // namespace

SdkSettings SdkSettings::Parse(const std::string& configText, const std::string& source,
                               const std::filesystem::path& baseDir) {
    SdkSettings settings;
    // Empty text is a normal case and logs nothing.
    if (configText.empty()) return settings;
    std::string error;
    const std::optional<Json> parsed = engine::ParseJson<Json>(configText, error);
    if (!parsed || !parsed->is_object()) {
        // The parser's message is added only when parsing failed; valid JSON of another kind, such
        // as an array, has none to show.
        engine::Log::Error(
            fmt::format("{}: the service settings must be one JSON object{}; using the defaults", source,
                        parsed ? "" : " (" + error + ")"));
        return settings;
    }
    // Refers into `parsed`, which lives until the return and so outlasts the section readers that
    // point into it.
    const Json& root = *parsed;
    ReadAds(root, source, settings.ads);
    ReadRemoteConfig(root, source, baseDir, settings.remoteConfig);
    ReadAnalytics(root, source, settings.analytics);
    ReadAttribution(root, source, settings.attribution);
    ReadSheets(root, source, settings.sheets);
    return settings;
}

}  // namespace sdk
