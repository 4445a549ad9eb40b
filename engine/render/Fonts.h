#pragma once
#include <filesystem>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/FontStyle.h"

namespace engine {

// The game's fonts through SDL_ttf: text measurement for layout, headless as well as windowed. Sizes are
// pixels. The UI face is Roboto (the phone platform's typeface); a missing Roboto file is reported once and
// DejaVu Sans stands in. When no file of a face opens (that too reported once), its text is measured roughly
// (0.6 × size per character) and not drawn.
class Fonts {
  public:
    static constexpr const char* kRegularFile =
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
    static constexpr const char* kBoldFile =
        "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf";
    static constexpr const char* kIconFile = "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf";
    static constexpr const char* kRegularFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Replaces the font file of a style (until the engine shuts down); DejaVu still stands in for the text
    // faces when it cannot be opened.
    static void SetFontFile(FontStyle style, const std::filesystem::path& file);

    // Width of the widest line and height of all lines of `text` at `fontSize`. Lines break at "\n" and,
    // when `wrapWidth` is above 0, between words so that each line fits it (a word longer than the width
    // stands alone on its line). Empty text is one empty line high.
    static Vector2 MeasureText(std::string_view text, int fontSize, FontStyle style = FontStyle::Regular,
                               float wrapWidth = 0.f);
    // Distance from one line to the next.
    static float LineHeight(int fontSize, FontStyle style = FontStyle::Regular);
};

}  // namespace engine
