#pragma once
// Internal to the renderer: SDL_ttf fonts by style and size, line breaking and rasterising.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// One line of laid-out text: a byte range of the source text and its width in pixels.
struct TextLine {
    size_t begin = 0;
    size_t length = 0;
    float width = 0.f;
};

// Glyph pixels ready for upload: white, with the text's coverage in alpha, rows from the bottom up.
struct TextRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class FontLibrary {
  public:
    static FontLibrary& Get();

    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary();

    void SetFontFile(FontStyle style, std::filesystem::path file);
    // Null (reported once per file) when the font cannot be opened.
    TTF_Font* Font(FontStyle style, int size);
    float LineHeight(FontStyle style, int size);
    // Fills `lines` (cleared first) with the lines of `text`; see Fonts::MeasureText.
    void Layout(std::string_view text, FontStyle style, int size, float wrapWidth,
                std::vector<TextLine>& lines);
    // Draws laid-out lines, each aligned in the block by `horizontal` (−1 left, 0 centre, 1 right).
    // Empty when nothing shows (no font, only blank lines).
    void Rasterize(std::string_view text, FontStyle style, int size, float wrapWidth, int horizontal,
                   TextRaster& out);

  private:
    // Null fonts stay listed too, so a missing file is not looked for again at every measurement.
    struct OpenFont {
        FontStyle style;
        int size;
        TTF_Font* font;
    };
    float Width(TTF_Font* font, int size, std::string_view text);
    TTF_Font* Open(const std::string& file, int size, const char* package, const char* instead);

    static constexpr size_t kFaces = 3;
    std::filesystem::path files_[kFaces] = {};
    bool filesSet_[kFaces] = {false, false, false};
    std::vector<OpenFont> open_;
    std::vector<std::string> reported_;
    std::string scratch_;
    std::vector<TextLine> lines_;
    bool ttfStarted_ = false;
};

}  // namespace engine
