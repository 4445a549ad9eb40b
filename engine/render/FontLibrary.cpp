/*
 * Opens fonts on demand through SDL_ttf, caches them by style and size, breaks text into lines and
 * draws it into RGBA pixels. Drawing uses the same Layout that callers measure with, so text
 * breaks at the same places in both. When no font opens, a null is cached or returned: widths and
 * line heights then come from rough factors, and drawing yields an empty raster. The first font
 * request starts SDL_ttf and the destructor stops it.
 */
#include "engine/render/internal/FontLibrary.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Fonts.h"

namespace engine {

namespace {
constexpr float kRoughAdvance = 0.6f;     // of the size, per character, when there is no font
constexpr float kRoughLineHeight = 1.2f;  // of the size

size_t StyleIndex(FontStyle style) {
    return static_cast<size_t>(style);
}

// What each face opens first, the Debian package that holds it, and what stands in when it is missing.
struct Face {
    const char* file;
    const char* package;
    const char* fallback;
    const char* fallbackPackage;
};

// Regular leaves the switch and shares the final return, which also covers a value outside the
// enum. Icon has no fallback, as a text face lacks its glyphs.
Face FaceOf(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return {Fonts::kBoldFile, "fonts-roboto-unhinted", Fonts::kBoldFallbackFile, "fonts-dejavu-core"};
        case FontStyle::Icon:
            return {Fonts::kIconFile, "fonts-fork-awesome", nullptr, nullptr};
        case FontStyle::Regular:
            break;
    }
    return {Fonts::kRegularFile, "fonts-roboto-unhinted", Fonts::kRegularFallbackFile, "fonts-dejavu-core"};
}

bool IsUtf8Continuation(char c) {
    // Continuation bytes have the form 10xxxxxx. In "é", bytes C3 A9, just A9 matches, so skipping
    // such bytes counts one character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

FontLibrary& FontLibrary::Get() {
    static Static<FontLibrary> library;
    return *library;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit, which tears down the library they belong to.
    for (OpenFont& open : open_)
        if (open.font) TTF_CloseFont(open.font);
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::SetFontFile(FontStyle style, std::filesystem::path file) {
    const size_t index = StyleIndex(style);
    files_[index] = std::move(file);
    filesSet_[index] = true;
    // Drops each cached size of this style, failed ones included, so the next request opens the
    // new file. A TTF_Font pointer obtained earlier for this style is dangling afterwards.
    std::erase_if(open_, [&](const OpenFont& open) {
        if (open.style != style) return false;
        if (open.font) TTF_CloseFont(open.font);
        return true;
    });
}

TTF_Font* FontLibrary::Font(FontStyle style, int size) {
    size = std::max(size, 1);
    // A cached null is returned as well, so a font that failed to open is not tried again on each
    // call.
    for (const OpenFont& open : open_)
        if (open.style == style && open.size == size) return open.font;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            // No font file is opened before the start succeeds, so an empty list here means that
            // nothing was logged yet. Later calls retry the start but stay silent.
            if (reported_.empty()) {
                reported_.emplace_back("TTF_Init");
                Log::Error(
                    fmt::format("Cannot start the font library (SDL_ttf): {}; text is measured roughly "
                                "and not drawn",
                                TTF_GetError()));
            }
            return nullptr;
        }
        ttfStarted_ = true;
    }
    const size_t index = StyleIndex(style);
    const Face face = FaceOf(style);
    const std::string file = filesSet_[index] ? files_[index].string() : std::string(face.file);
    // A file the game was pointed at is not one a package installs.
    const char* package = filesSet_[index] ? "the font file or fix its path" : face.package;
    TTF_Font* font = Open(file, size, package, face.fallback ? "DejaVu Sans stands in" : nullptr);
    if (!font && face.fallback) font = Open(face.fallback, size, face.fallbackPackage, nullptr);
    // Stored under the requested style even when the fallback or nothing opened, so the search
    // runs once per style and size.
    open_.push_back({style, size, font});
    return font;
}

TTF_Font* FontLibrary::Open(const std::string& file, int size, const char* package, const char* instead) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    // Reports are kept by file name, so a missing file asked for in several sizes is logged once.
    if (!font && std::find(reported_.begin(), reported_.end(), file) == reported_.end()) {
        reported_.push_back(file);
        Log::Error(fmt::format("Cannot open the font '{}': {}; install {} (scripts/setup). {}", file,
                               TTF_GetError(), package,
                               instead ? instead : "Its text is measured roughly and not drawn"));
    }
    return font;
}

float FontLibrary::LineHeight(FontStyle style, int size) {
    TTF_Font* font = Font(style, size);
    // Without a font, size 18 gives 21.6, rounded up to 22.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : std::ceil(size * kRoughLineHeight);
}

float FontLibrary::Width(TTF_Font* font, int size, std::string_view text) {
    if (text.empty()) return 0.f;
    if (!font) {
        const auto characters =
            std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(c); });
        // Three characters at size 18 give 32.4, rounded up to 33.
        return std::ceil(static_cast<float>(characters) * size * kRoughAdvance);
    }
    // SDL_ttf wants terminated strings; the scratch buffer keeps its capacity between calls.
    scratch_.assign(text);
    int width = 0, height = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &width, &height);
    return static_cast<float>(width);
}

// Lines are stored as offsets into the text, not copies. With room for five equal-width
// characters, "aa bb cc" first takes "aa bb"; adding "cc" is too wide, so the line {0, 5} is
// stored and the next one begins at 6.
void FontLibrary::Layout(std::string_view text, FontStyle style, int size, float wrapWidth,
                         std::vector<TextLine>& lines) {
    lines.clear();
    TTF_Font* font = Font(style, size);
    size_t paragraph = 0;
    for (;;) {
        const size_t newline = text.find('\n', paragraph);
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        size_t lineBegin = paragraph;
        size_t lineEnd = paragraph;  // end of the last word that fits
        size_t cursor = paragraph;
        while (wrapWidth > 0.f && cursor < end) {
            size_t wordEnd = text.find(' ', cursor);
            if (wordEnd == std::string_view::npos || wordEnd > end) wordEnd = end;
            // The first test demands that the line already holds a word. Without it, a word wider
            // than the limit would push an empty line ahead of itself.
            if (lineEnd > lineBegin &&
                Width(font, size, text.substr(lineBegin, wordEnd - lineBegin)) > wrapWidth) {
                lines.push_back({lineBegin, lineEnd - lineBegin,
                                 Width(font, size, text.substr(lineBegin, lineEnd - lineBegin))});
                lineBegin = cursor;
            }
            lineEnd = wordEnd;
            cursor = wordEnd + 1;
            // A run of spaces is skipped whole, so a wrapped line starts with a word and the
            // spaces at the break belong to neither line.
            while (cursor < end && text[cursor] == ' ')
                ++cursor;
        }
        // Stores what is left of the paragraph, even if empty: empty text gives one line of length
        // 0, and "a\n" gives two lines.
        lines.push_back(
            {lineBegin, end - lineBegin, Width(font, size, text.substr(lineBegin, end - lineBegin))});
        if (newline == std::string_view::npos) break;
        paragraph = newline + 1;
    }
}

void FontLibrary::Rasterize(std::string_view text, FontStyle style, int size, float wrapWidth, int horizontal,
                            TextRaster& out) {
    // Cleared before anything can fail, so an early return leaves an empty raster rather than the
    // previous text.
    out.width = out.height = 0;
    out.rgba.clear();
    TTF_Font* font = Font(style, size);
    if (!font) return;
    Layout(text, style, size, wrapWidth, lines_);
    float widest = 0.f;
    for (const TextLine& line : lines_)
        widest = std::max(widest, line.width);
    const int lineSkip = TTF_FontLineSkip(font);
    out.width = static_cast<int>(std::ceil(widest));
    out.height = lineSkip * static_cast<int>(lines_.size());
    if (out.width == 0 || out.height == 0) {
        out.width = out.height = 0;
        return;
    }
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    // The colour is white even where alpha is 0, so blending neighbouring pixels mixes no black
    // into the glyph edges. The shape lives in the alpha alone.
    for (size_t i = 0; i < out.rgba.size(); i += 4)
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t index = 0; index < lines_.size(); ++index) {
        const TextLine& line = lines_[index];
        // An empty line has nothing to render, but it still takes up its height because the top is
        // computed from the index.
        if (line.length == 0) continue;
        scratch_.assign(text.substr(line.begin, line.length));
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, scratch_.c_str(), white);
        if (!rendered) continue;
        // In this format alpha is the top byte of each 32-bit pixel whatever the machine's byte
        // order, which the shift by 24 below relies on.
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!surface) continue;
        // Negative aligns left, positive right, zero centres: a 60 pixel line in a width of 100
        // starts at 0, 40 or 20.
        const int left = horizontal < 0   ? 0
                         : horizontal > 0 ? out.width - surface->w
                                          : (out.width - surface->w) / 2;
        const int top = static_cast<int>(index) * lineSkip;
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            // The output is stored bottom row first while SDL surfaces start at the top, so in a
            // height of 44 the first surface row goes to row 43.
            const int row = out.height - 1 - (top + y);
            // A rendered line can exceed the line skip or its measured width, so pixels outside
            // the raster are dropped here and in the column test.
            if (row < 0 || row >= out.height) continue;
            // The pitch is in bytes and may include padding, so the row is found on a byte pointer
            // before the cast to pixels.
            const auto* source = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const int column = left + x;
                if (column < 0 || column >= out.width) continue;
                out.rgba[(static_cast<size_t>(row) * out.width + column) * 4 + 3] =
                    static_cast<std::uint8_t>(source[x] >> 24);
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }
}

}  // namespace engine
