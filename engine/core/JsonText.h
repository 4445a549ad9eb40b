#pragma once
// The limits every JSON reader of the game holds text to, and the places named in its messages. The
// parsing itself is engine::ParseJson (engine/core/RecordJson.h).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Arrays and objects nest at most this deep in any JSON the game reads: content (whose deepest file
// nests 13 levels), stored records, remote bodies, HTTP bodies, configs and scripts. Deeper text is
// refused before it is parsed, so nothing that walks a parsed value (copies, dumps, the object tree
// builder) recurses without bound.
inline constexpr int kJsonMaxDepth = 64;

// "line 3, column 7" of the byte at `offset` (lines and columns from 1).
std::string JsonPlace(std::string_view text, std::size_t offset);

// Where `text` first opens an array or object deeper than `maxDepth`, as "line L, column C: ...";
// empty when it never does. Brackets inside strings do not count; malformed text is left to the parser.
std::string JsonNestingProblem(std::string_view text, int maxDepth = kJsonMaxDepth);

}  // namespace engine
