/*
 * Passes the public font calls on to the one shared FontLibrary. Measuring lays the text out into
 * a reused list of lines, then combines the widest line with the line height times the line count.
 */
#include "engine/render/Fonts.h"

#include <algorithm>
#include <vector>

#include "engine/render/internal/FontLibrary.h"

namespace engine {

namespace {
std::vector<TextLine>& ScratchLines() {
    // Reused, so measuring every frame allocates nothing once warmed up.
    static std::vector<TextLine> lines;
    return lines;
}
}  // namespace

void Fonts::SetFontFile(FontStyle style, const std::filesystem::path& file) {
    FontLibrary::Get().SetFontFile(style, file);
}

Vector2 Fonts::MeasureText(std::string_view text, int fontSize, FontStyle style, float wrapWidth) {
    FontLibrary& library = FontLibrary::Get();
    std::vector<TextLine>& lines = ScratchLines();
    library.Layout(text, style, fontSize, wrapWidth, lines);
    float widest = 0.f;
    for (const TextLine& line : lines)
        widest = std::max(widest, line.width);
    // Layout stores at least one line, so empty text measures 0 wide and one line high.
    return {widest, library.LineHeight(style, fontSize) * static_cast<float>(lines.size())};
}

float Fonts::LineHeight(int fontSize, FontStyle style) {
    return FontLibrary::Get().LineHeight(style, fontSize);
}

}  // namespace engine
