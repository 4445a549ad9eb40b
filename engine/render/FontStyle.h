#pragma once

namespace engine {

// The faces of the game's fonts: the UI face (Roboto, with DejaVu Sans where it is missing) in regular and
// bold, and the icon font (Fork Awesome), whose glyphs sit in the private-use code points U+F000 on.
enum class FontStyle { Regular, Bold, Icon };

void RegisterFontStyle();

}  // namespace engine
