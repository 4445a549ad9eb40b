#pragma once
#include <string>

#include "engine/render/FontStyle.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text label in its rectangle, in the game's font. With `supportRichText`, colour, bold, italic and
// size tags style runs of it and are not shown, and <icon=NAME> shows an icon (see RichText). In the Icon
// font style the whole label is an icon: `text` names it ("coin", "f155") or holds its glyphs. Font sizes
// are canvas units.
class Text : public Graphic {
  public:
    static void RegisterType();

    enum class WrapMode { Wrap, Overflow };

    const char* TypeName() const override { return "Text"; }

    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    // Wrap: lines break to fit the rectangle's width; Overflow: only at "\n".
    WrapMode horizontalOverflow = WrapMode::Wrap;
    float lineSpacing = 1.f;
    // Picks the largest size from min to max at which the text fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The text as shown: without its tags when rich.
    std::string PlainText() const;
    // The size the text is laid out at (the best fit, when on).
    int ResolvedFontSize() const;
    // The size of the text at `fontSize` on one line per "\n" (what a layout would ask for).
    Vector2 PreferredSize() const;
    // Lines and runs as drawn, at the resolved size in the current rectangle.
    const TextLayout& Layout() const;
    // Where the first line's left end sits in the rectangle (local units): x of line `index`, and the
    // top of the block.
    float LineLeft(int index) const;
    float BlockTop() const;

    void PopulateMesh(UiMesh& mesh) const override;
    void Draw(UiPainter& painter) const override;

  private:
    std::vector<RichText::Run> Runs() const;
    TextLayout LayoutAt(int size, float wrapWidth) const;

    struct CacheKey {
        std::string text;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Regular;
        bool rich = false;
        WrapMode wrap = WrapMode::Wrap;
        float lineSpacing = 0.f;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        Vector2 rectSize{0.f, 0.f};
        Color color;
        bool operator==(const CacheKey&) const = default;
    };
    mutable CacheKey cacheKey_;
    mutable bool cached_ = false;
    mutable int resolvedSize_ = 0;
    mutable TextLayout layout_;
};

}  // namespace engine
