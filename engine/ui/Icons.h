#pragma once
#include <string>
#include <string_view>

namespace engine {

// The icon font's glyphs by name (coin, play, pause, gear, close, star, heart, lock, cart, video, …) or by
// code point ("f155", "U+F155", "0xF155"). Texts show them with <icon=NAME> (see RichText) or in the Icon
// font style.
class Icons {
  public:
    // The glyph as UTF-8; false (and `utf8` untouched) when the name is none of the known ones and no code
    // point in U+E000..U+F8FF, the private-use area the icon font fills.
    static bool Find(std::string_view nameOrCode, std::string& utf8);
};

}  // namespace engine
