#pragma once
#include <optional>
#include <string_view>

namespace engine {

// How a looping tween runs its passes: from the start again, back and forth, or each pass continuing
// from where the previous one ended (a move of +2 looped three times ends 6 away).
enum class LoopType { Restart, Yoyo, Incremental };

std::string_view LoopTypeName(LoopType type);
std::optional<LoopType> LoopTypeFromName(std::string_view name);

void RegisterLoopType();

}  // namespace engine
