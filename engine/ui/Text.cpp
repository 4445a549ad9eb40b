/*
 * Lays out a label and draws it line by line through the painter. Runs turns the string into
 * styled pieces, LayoutAt builds lines from them, and Layout caches the result together with the
 * font size it settled on. LineLeft, BlockTop and Draw all go through Layout, so they agree on the
 * same lines, and repeated calls cost only a key comparison. The cache is mutable: these const
 * methods may rewrite it.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Icons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiPainter.h"

namespace engine {

std::vector<RichText::Run> Text::Runs() const {
    // Tinted when drawn, so a fading button does not lay its label out again every frame.
    const bool bold = fontStyle == FontStyle::Bold;
    // Tested before rich text, so tags in an icon label are not parsed. A string that Find does
    // not know is used as it stands.
    if (fontStyle == FontStyle::Icon) {
        // The whole label in the icon font: an icon's name or code point, or the glyphs themselves.
        std::string glyph;
        return {RichText::Run{Icons::Find(text, glyph) ? glyph : text, color, false, true}};
    }
    if (supportRichText) return RichText::Parse(text, color, bold);
    return {RichText::Run{text, color, bold}};
}

std::string Text::PlainText() const {
    // Looks only at supportRichText, so an icon label yields its name and not the glyph.
    return supportRichText ? RichText::Strip(text) : text;
}

// Uncached: each call builds the runs and the lines anew. A wrapWidth of 0 stands for no wrapping.
TextLayout Text::LayoutAt(int size, float wrapWidth) const {
    return TextLayout::Build(Runs(), size, wrapWidth, lineSpacing);
}

const TextLayout& Text::Layout() const {
    const UiRect rect = rectTransform().LocalRect();
    // Holds the inputs of the layout, in the member order of CacheKey; a new field that affects
    // the layout has to join both. Alignment is absent because it is applied afterwards, and only
    // the rectangle's size counts, so moving the label keeps the cache.
    CacheKey key{text,
                 fontSize,
                 fontStyle,
                 supportRichText,
                 horizontalOverflow,
                 lineSpacing,
                 resizeTextForBestFit,
                 resizeTextMinSize,
                 resizeTextMaxSize,
                 rect.Size(),
                 color};
    if (cached_ && key == cacheKey_) return layout_;
    // Kept above zero, since a rectangle of no width would otherwise read as "do not wrap".
    const float wrapWidth = horizontalOverflow == WrapMode::Wrap ? std::max(rect.width, 1e-3f) : 0.f;
    int size = fontSize;
    if (resizeTextForBestFit) {
        // The largest size that fits; the smallest allowed when none does.
        int low = std::max(1, resizeTextMinSize);
        int high = std::max(low, resizeTextMaxSize);
        size = low;
        // Binary search, relying on larger sizes needing more room. From 10 to 40 it tries 25
        // first, then 33 if that fits or 17 if not, and needs at most five trial layouts.
        while (low <= high) {
            const int middle = (low + high) / 2;
            const Vector2 needed = LayoutAt(middle, wrapWidth).size;
            // The small tolerance keeps rounding error from rejecting an exact fit.
            if (needed.x <= rect.width + 1e-3f && needed.y <= rect.height + 1e-3f) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    layout_ = LayoutAt(size, wrapWidth);
    resolvedSize_ = size;
    cacheKey_ = std::move(key);
    cached_ = true;
    return layout_;
}

int Text::ResolvedFontSize() const {
    // Called for its side effect: resolvedSize_ may be out of date until the cache has been
    // checked.
    Layout();
    return resolvedSize_;
}

Vector2 Text::PreferredSize() const {
    return LayoutAt(fontSize, 0.f).size;
}

float Text::LineLeft(int index) const {
    const TextLayout& layout = Layout();
    const UiRect rect = rectTransform().LocalRect();
    // at() throws for an index outside the lines.
    const float width = layout.lines.at(static_cast<size_t>(index)).width;
    switch (HorizontalOf(alignment)) {
        case -1:
            return rect.x;
        case 0:
            return rect.x + (rect.width - width) * 0.5f;
        default:
            return rect.x + rect.width - width;
    }
}

float Text::BlockTop() const {
    const TextLayout& layout = Layout();
    const UiRect rect = rectTransform().LocalRect();
    // y grows upwards. A block 40 high in a rectangle from 0 to 100 has its top at 100, 70 or 40
    // for upper, middle and lower alignment.
    switch (VerticalOf(alignment)) {
        case 1:
            return rect.y + rect.height;
        case 0:
            return rect.y + (rect.height + layout.size.y) * 0.5f;
        default:
            return rect.y + layout.size.y;
    }
}

void Text::PopulateMesh(UiMesh& mesh) const {
    // The label adds no mesh of its own; its glyphs go out through Draw.
    mesh.Clear();
}

void Text::Draw(UiPainter& painter) const {
    const TextLayout& layout = Layout();
    // Read after Layout(), which may just have changed it.
    const int size = resolvedSize_;
    const float top = BlockTop();
    const Color tint = Tint();
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const float left = LineLeft(static_cast<int>(i));
        // Each line sits one lineHeight lower: from a top of 70 with height 20, lines start at 70,
        // 50 and 30.
        const float lineTop = top - layout.lineHeight * static_cast<float>(i);
        for (const TextLayout::Segment& segment : layout.lines[i].segments)
            painter.AddText(segment.text, {left + segment.x, lineTop}, size, segment.style,
                            {segment.color.r * tint.r, segment.color.g * tint.g, segment.color.b * tint.b,
                             segment.color.a * tint.a});
    }
}

void Text::RegisterType() {
    TypeRegistry::Enum<Text::WrapMode>(
        "HorizontalWrapMode", {{"Wrap", Text::WrapMode::Wrap}, {"Overflow", Text::WrapMode::Overflow}});
    TypeRegistry::Component<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("supportRichText", &Text::supportRichText)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
}

}  // namespace engine
