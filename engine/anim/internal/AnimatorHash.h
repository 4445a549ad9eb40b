#pragma once
#include <string_view>

namespace engine {

// The id of a parameter or state name (32-bit FNV-1a), for callers that look names up every frame.
int AnimatorStringToHash(std::string_view name);

}  // namespace engine
