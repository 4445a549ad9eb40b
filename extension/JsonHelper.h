#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Record.h"

// Reads JSON text whose top level is an array, which a record codec only reads as a member: the text is
// wrapped as the member "array" of an object and read as a Wrapper.
class JsonHelper {
  public:
    template <class T>
    struct Wrapper {
        std::vector<T> array;
    };

    // The elements of the array; an empty list, and an error in the log, when `json` is not an array of T.
    // T is a record type, std::string, bool, int, int64_t, float or double.
    template <class T>
    static std::vector<T> getJsonArray(const std::string& json) {
        Wrapper<T> wrapper;
        std::string error;
        if (!engine::RecordCodec<Wrapper<T>>::FromJson(Wrap(json), wrapper, error)) {
            LogUnreadable(json, error);
            return {};
        }
        return std::move(wrapper.array);
    }

    // `json` as the value of the single member "array": { "array": <json>}
    static std::string Wrap(const std::string& json);

  private:
    static void LogUnreadable(const std::string& json, const std::string& error);
};

// The pieces of the Wrapper codec that need the JSON library.
namespace JsonArrayText {

// The texts of the elements of the "array" member of a wrapper object.
bool Split(const std::string& wrapperText, std::vector<std::string>& elements, std::string& error);
// A wrapper object holding the given element texts.
std::string Join(const std::vector<std::string>& elements);

bool ReadElement(const std::string& text, std::string& out, std::string& error);
bool ReadElement(const std::string& text, bool& out, std::string& error);
bool ReadElement(const std::string& text, int& out, std::string& error);
bool ReadElement(const std::string& text, int64_t& out, std::string& error);
bool ReadElement(const std::string& text, float& out, std::string& error);
bool ReadElement(const std::string& text, double& out, std::string& error);
std::string WriteElement(const std::string& value);
std::string WriteElement(bool value);
std::string WriteElement(int value);
std::string WriteElement(int64_t value);
std::string WriteElement(float value);
std::string WriteElement(double value);

template <class T>
bool Read(const std::string& text, T& out, std::string& error) {
    if constexpr (engine::RecordType<T>) {
        return engine::RecordCodec<T>::FromJson(text, out, error);
    } else {
        return ReadElement(text, out, error);
    }
}

template <class T>
std::string Write(const T& value) {
    if constexpr (engine::RecordType<T>) {
        return engine::RecordCodec<T>::ToJson(value);
    } else {
        return WriteElement(value);
    }
}

}  // namespace JsonArrayText

template <class T>
struct engine::RecordCodec<JsonHelper::Wrapper<T>> {
    static std::string ToJson(const JsonHelper::Wrapper<T>& value) {
        std::vector<std::string> elements;
        elements.reserve(value.array.size());
        for (const T& element : value.array)
            elements.push_back(JsonArrayText::Write(element));
        return JsonArrayText::Join(elements);
    }

    static bool FromJson(const std::string& text, JsonHelper::Wrapper<T>& out, std::string& error) {
        std::vector<std::string> elements;
        if (!JsonArrayText::Split(text, elements, error)) return false;
        JsonHelper::Wrapper<T> read;
        read.array.reserve(elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            T element{};
            std::string elementError;
            if (!JsonArrayText::Read(elements[i], element, elementError)) {
                error = "element " + std::to_string(i) + ": " + elementError;
                return false;
            }
            read.array.push_back(std::move(element));
        }
        out = std::move(read);
        return true;
    }
};
