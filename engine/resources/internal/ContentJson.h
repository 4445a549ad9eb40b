#pragma once
// Internal to the content loader (included by its .cpp files only): the JSON type and helpers.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Ordered, so problems are reported in the order they appear in the file.
using ContentJson = nlohmann::ordered_json;

// The JSON pointer of a member or an element under `path` ("/objects/2/components/0/speed").
std::string ChildPath(const std::string& path, std::string_view key);
std::string ChildPath(const std::string& path, std::size_t index);
// A short description of a value for messages: "fast" (quoted), 5.5, true, null, an array, an object.
std::string Describe(const ContentJson& value);

}  // namespace engine
