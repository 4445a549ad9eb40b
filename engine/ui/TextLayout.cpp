/*
 * Breaks styled text runs into measured lines. Build cuts the runs into pieces of one kind each,
 * then walks these once, joining neighbouring word pieces into a whole word and holding spaces
 * back until it is known which line the word goes to. Placing a piece advances the line's width,
 * which gives the next segment its x. Pieces point into the caller's runs, while finished segments
 * own copies of their text.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/render/Fonts.h"

namespace engine {

namespace {

// A piece of one run that is all word characters, all spaces, or one line break.
struct Piece {
    std::string_view text;
    const RichText::Run* run;
    enum class Kind { Word, Space, Break } kind;
};

// A piece stays within one run, so a word styled in the middle yields neighbouring Word pieces.
// Each newline is a Break of its own: "a b" plus a newline gives Word, Space, Word, Break.
std::vector<Piece> SplitPieces(const std::vector<RichText::Run>& runs) {
    std::vector<Piece> pieces;
    for (const RichText::Run& run : runs) {
        const std::string_view text = run.text;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                pieces.push_back({text.substr(i, 1), &run, Piece::Kind::Break});
                ++i;
                continue;
            }
            const bool space = text[i] == ' ';
            size_t j = i;
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space)
                ++j;
            pieces.push_back({text.substr(i, j - i), &run, space ? Piece::Kind::Space : Piece::Kind::Word});
            i = j;
        }
    }
    return pieces;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichText::Run>& runs, int fontSize, float wrapWidth,
                             float lineSpacing) {
    TextLayout layout;
    layout.lineHeight = Fonts::LineHeight(fontSize) * lineSpacing;
    layout.lines.emplace_back();

    auto styleOf = [](const RichText::Run& run) {
        return run.icon ? FontStyle::Icon : run.bold ? FontStyle::Bold : FontStyle::Regular;
    };
    auto measure = [&](const Piece& piece) {
        return Fonts::MeasureText(piece.text, fontSize, styleOf(*piece.run)).x;
    };
    auto place = [&](Line& line, const Piece& piece, float width) {
        Segment segment{std::string(piece.text), piece.run->color, styleOf(*piece.run), line.width, width};
        // Neighbours of one look join into a single segment, which keeps the x of its first piece.
        if (!line.segments.empty() && line.segments.back().color == segment.color &&
            line.segments.back().style == segment.style) {
            line.segments.back().text += segment.text;
            line.segments.back().width += width;
        } else {
            line.segments.push_back(std::move(segment));
        }
        line.width += width;
    };

    const std::vector<Piece> pieces = SplitPieces(runs);
    std::vector<const Piece*> spaces;  // held until the next word shows they fit on the line
    size_t i = 0;
    while (i < pieces.size()) {
        const Piece& piece = pieces[i];
        if (piece.kind == Piece::Kind::Break) {
            spaces.clear();
            layout.lines.emplace_back();
            ++i;
            continue;
        }
        if (piece.kind == Piece::Kind::Space) {
            spaces.push_back(&piece);
            ++i;
            continue;
        }
        // A word may run across several styled pieces.
        size_t end = i;
        float wordWidth = 0.f;
        while (end < pieces.size() && pieces[end].kind == Piece::Kind::Word)
            wordWidth += measure(pieces[end++]);
        float spaceWidth = 0.f;
        for (const Piece* space : spaces)
            spaceWidth += measure(*space);
        Line* line = &layout.lines.back();
        // With a wrap width of 100, a line of 40, a space of 10 and a word of 50 come to exactly
        // 100 and stay together; a word of 60 moves to a new line and the space is dropped. An
        // empty line takes its word whatever the width, so an overlong word leaves no blank line
        // before it.
        if (wrapWidth > 0.f && !line->segments.empty() && line->width + spaceWidth + wordWidth > wrapWidth) {
            layout.lines.emplace_back();
            // Adding a line can move the vector's storage, so the pointer is taken anew.
            line = &layout.lines.back();
        } else {
            for (const Piece* space : spaces)
                place(*line, *space, measure(*space));
        }
        spaces.clear();
        for (size_t k = i; k < end; ++k)
            place(*line, pieces[k], measure(pieces[k]));
        i = end;
    }
    // Trailing spaces still count on the last line, as typed text shows them.
    for (const Piece* space : spaces)
        place(layout.lines.back(), *space, measure(*space));

    for (const Line& line : layout.lines)
        layout.size.x = std::max(layout.size.x, line.width);
    // Empty input still has the line added at the start, so its height is one lineHeight.
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

}  // namespace engine
