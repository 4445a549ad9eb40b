#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontStyle.h"
#include "engine/ui/RichText.h"

namespace engine {

// Styled runs broken into lines, measured with the game's font. Lines break at "\n" and, with a wrap
// width above 0, between words so that each line fits (a word longer than the width stands alone).
// Units are those of the font size (canvas units for UI texts).
struct TextLayout {
    struct Segment {
        std::string text;
        Color color;
        FontStyle style = FontStyle::Regular;
        float x = 0.f;  // from the line's left end
        float width = 0.f;
    };
    struct Line {
        std::vector<Segment> segments;
        float width = 0.f;
    };

    std::vector<Line> lines;
    float lineHeight = 0.f;
    // The widest line and the height of all lines.
    Vector2 size{0.f, 0.f};

    static TextLayout Build(const std::vector<RichText::Run>& runs, int fontSize, float wrapWidth,
                            float lineSpacing = 1.f);
};

}  // namespace engine
