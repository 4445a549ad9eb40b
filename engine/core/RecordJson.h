#pragma once
// Defines record codecs (engine/core/Record.h) with nlohmann-json. Include from .cpp files only:
//
//   // MyRecord.h
//   struct MyRecord { int count = 3; std::vector<std::string> names; };
//   ROOMRUN_DECLARE_RECORD(MyRecord);
//   // MyRecord.cpp
//   ROOMRUN_RECORD(MyRecord, count, names);
//
// Members are written in the order listed (list them in declaration order); missing members keep the
// values of a default-constructed record; unknown members are ignored. Members may be numbers, bools,
// enums (as their numbers), strings, std::vector, std::map with string keys, engine::DateTime (its binary
// form) and other records whose codecs are declared, wherever those are defined.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/JsonText.h"
#include "engine/core/Record.h"

namespace engine {

namespace record_json {

// Builds the parsed value and keeps the first fault as a message instead of throwing it. A number beyond
// the range of a double comes as an out_of_range fault, not a parse_error, and would otherwise escape
// readers that only expect malformed text.
template <class BasicJson>
class DomReader : public nlohmann::detail::json_sax_dom_parser<BasicJson> {
  public:
    DomReader(BasicJson& result, std::string_view text)
        : nlohmann::detail::json_sax_dom_parser<BasicJson>(result, false), text_(text) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& fault) {
        if constexpr (std::is_same_v<Exception, nlohmann::detail::out_of_range>) {
            const std::size_t start = position >= token.size() ? position - token.size() : 0;
            error = "the number " + token.substr(0, 40) + " at " + JsonPlace(text_, start) +
                    " is beyond the range of a double (about 1.8e308); write a smaller number";
        } else {
            // nlohmann's messages read "[json.exception.parse_error.101] parse error at line 3, column 7:
            // ...".
            const std::string what = fault.what();
            const std::size_t at = what.find("at line ");
            error = at != std::string::npos ? "malformed JSON at " + what.substr(at + 3)
                                            : "malformed JSON at " + JsonPlace(text_, position) + ": " + what;
        }
        return nlohmann::detail::json_sax_dom_parser<BasicJson>::parse_error(position, token, fault);
    }

    std::string error;

  private:
    std::string_view text_;
};

}  // namespace record_json

// The one way the game parses JSON text: content, stored records, remote and HTTP bodies, configs and
// scripts. Empty with `error` set ("malformed JSON at line 3, column 7: ...", a number beyond double range,
// nesting deeper than `maxDepth`) when the text is not one JSON value within the limits; never throws.
template <class BasicJson>
std::optional<BasicJson> ParseJson(std::string_view text, std::string& error, int maxDepth = kJsonMaxDepth) {
    if (std::string nesting = JsonNestingProblem(text, maxDepth); !nesting.empty()) {
        error = std::move(nesting);
        return std::nullopt;
    }
    BasicJson result;
    record_json::DomReader<BasicJson> reader(result, text);
    const char* begin = text.data();
    if (!BasicJson::sax_parse(begin, begin + text.size(), &reader) || reader.is_errored()) {
        error = reader.error.empty() ? std::string("malformed JSON") : reader.error;
        return std::nullopt;
    }
    return result;
}

}  // namespace engine

namespace engine::record_json {

// Keeps members in insertion order, which is the order of the ROOMRUN_RECORD list.
using Json = nlohmann::ordered_json;

// A member that could not be read; Path() names it from the outer record inwards (empty at the top).
class MemberError : public std::runtime_error {
  public:
    MemberError(std::string path, const std::string& what)
        : std::runtime_error(what), path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Invalid UTF-8 in strings is written as U+FFFD rather than failing the whole record.
template <class BasicJson>
std::string Dump(const BasicJson& json) {
    return json.dump(-1, ' ', false, BasicJson::error_handler_t::replace);
}

template <class V>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class V>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

// Throws when a number of `json` does not fit the V it is read into, inside lists and maps too: nlohmann
// converts with a plain cast, which wraps an integer and is undefined for a float out of range (1e39 into
// an int). A value of another kind is left to nlohmann, which names the kind it expected.
template <class V, class BasicJson>
void CheckFits(const BasicJson& json) {
    if constexpr (std::is_enum_v<V>) {
        CheckFits<std::underlying_type_t<V>>(json);
    } else if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
        if (!json.is_number()) return;
        bool fits = true;
        if constexpr (std::is_integral_v<V>) {
            using Limits = std::numeric_limits<V>;
            if (json.is_number_unsigned()) {
                fits = json.template get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
            } else if (json.is_number_integer()) {
                const auto number = json.template get<std::int64_t>();
                fits = number >= 0
                           ? static_cast<std::uint64_t>(number) <= static_cast<std::uint64_t>(Limits::max())
                           : std::is_signed_v<V> && number >= static_cast<std::int64_t>(Limits::min());
            } else {
                // Limits::max() + 1 is a power of two, so the bound is exact as a double.
                const double number = json.template get<double>();
                fits = std::trunc(number) == number && number >= static_cast<double>(Limits::min()) &&
                       number < static_cast<double>(Limits::max() / 2 + 1) * 2.0;
            }
        } else {
            fits =
                std::abs(json.template get<double>()) <= static_cast<double>(std::numeric_limits<V>::max());
        }
        if (!fits) throw MemberError("", Dump(json) + " is out of range for this member");
    } else if constexpr (IsList<V>::value) {
        if (json.is_array())
            for (const auto& element : json)
                CheckFits<typename V::value_type>(element);
    } else if constexpr (IsStringMap<V>::value) {
        if (json.is_object())
            for (auto member = json.begin(); member != json.end(); ++member)
                CheckFits<typename V::mapped_type>(member.value());
    }
}

template <class BasicJson, class V>
void ReadMember(const BasicJson& json, const char* name, V& target) {
    const auto found = json.find(name);
    if (found == json.end()) return;
    try {
        CheckFits<V>(*found);
        found->get_to(target);
    } catch (const MemberError& e) {
        throw MemberError(e.Path().empty() ? std::string(name) : std::string(name) + "." + e.Path(),
                          e.what());
    } catch (const nlohmann::json::exception& e) {
        throw MemberError(name, e.what());
    }
}

template <class T, class ReadFields>
bool Read(const std::string& text, T& out, std::string& error, ReadFields readFields) {
    try {
        const std::optional<Json> parsed = ParseJson<Json>(text, error);
        if (!parsed) return false;
        const Json& json = *parsed;
        if (!json.is_object()) {
            error = std::string("expected a JSON object, found ") + json.type_name();
            return false;
        }
        T value{};
        readFields(json, value);
        out = std::move(value);
        return true;
    } catch (const MemberError& e) {
        error = e.Path().empty() ? std::string(e.what()) : "member \"" + e.Path() + "\": " + e.what();
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    return false;
}

}  // namespace engine::record_json

// Records met as members or elements go through their own codecs, wherever those are defined.
template <engine::RecordType T>
struct nlohmann::adl_serializer<T, void> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const T& value) {
        json = BasicJson::parse(engine::RecordCodec<T>::ToJson(value));
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, T& value) {
        std::string error;
        if (!engine::RecordCodec<T>::FromJson(engine::record_json::Dump(json), value, error)) {
            throw engine::record_json::MemberError("", error);
        }
    }
};

template <>
struct nlohmann::adl_serializer<engine::DateTime> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const engine::DateTime& value) {
        json = value.ToBinary();
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, engine::DateTime& value) {
        engine::record_json::CheckFits<std::int64_t>(json);
        const auto data = json.template get<int64_t>();
        const auto read = engine::DateTime::TryFromBinary(data);
        if (!read) {
            throw engine::record_json::MemberError("", std::to_string(data) + " is not a binary date-time");
        }
        value = *read;
    }
};

#define ROOMRUN_RECORD_WRITE_MEMBER(member) json[#member] = value.member;
#define ROOMRUN_RECORD_READ_MEMBER(member) ::engine::record_json::ReadMember(json, #member, value.member);

// Defines the codec declared with ROOMRUN_DECLARE_RECORD(Type). Use once, at global scope, in a .cpp.
#define ROOMRUN_RECORD(Type, ...)                                                                      \
    std::string engine::RecordCodec<Type>::ToJson(const Type& value) {                                 \
        ::engine::record_json::Json json = ::engine::record_json::Json::object();                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ROOMRUN_RECORD_WRITE_MEMBER, __VA_ARGS__))            \
        return ::engine::record_json::Dump(json);                                                      \
    }                                                                                                  \
    bool engine::RecordCodec<Type>::FromJson(const std::string& text, Type& out, std::string& error) { \
        return ::engine::record_json::Read(                                                            \
            text, out, error, [](const ::engine::record_json::Json& json, Type& value) {               \
                NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ROOMRUN_RECORD_READ_MEMBER, __VA_ARGS__))     \
            });                                                                                        \
    }                                                                                                  \
    static_assert(true, "ROOMRUN_RECORD takes a trailing semicolon")
