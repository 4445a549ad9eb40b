#pragma once

namespace engine {

// The faces of the game's font (DejaVu Sans).
enum class FontStyle { Regular, Bold };

void RegisterFontStyle();

}  // namespace engine
