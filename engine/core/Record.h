#pragma once
#include <concepts>
#include <string>

namespace engine {

// Reads and writes a plain record as JSON text (the preferences store, remote settings, web responses).
// There is no general definition: each record type gets one with ROOMRUN_DECLARE_RECORD in its header and
// ROOMRUN_RECORD (engine/core/RecordJson.h) in one .cpp, so the JSON library stays out of headers.
//   static std::string ToJson(const T& value);
//   static bool FromJson(const std::string& text, T& out, std::string& error);
// FromJson leaves `out` untouched and explains the fault in `error` when the text does not hold a T;
// members missing from the text keep the values of a default-constructed T.
template <class T>
struct RecordCodec;

// A type whose codec is declared.
template <class T>
concept RecordType = requires(const T& value, const std::string& text, T& out, std::string& error) {
    { RecordCodec<T>::ToJson(value) } -> std::same_as<std::string>;
    { RecordCodec<T>::FromJson(text, out, error) } -> std::same_as<bool>;
};

}  // namespace engine

// Declares the codec of a record type. Use at global scope, after the type's definition; the type may be
// qualified and may be a template instance (commas allowed).
#define ROOMRUN_DECLARE_RECORD(...)                                                          \
    template <>                                                                              \
    struct engine::RecordCodec<__VA_ARGS__> {                                                \
        static std::string ToJson(const __VA_ARGS__& value);                                 \
        static bool FromJson(const std::string& text, __VA_ARGS__& out, std::string& error); \
    }
