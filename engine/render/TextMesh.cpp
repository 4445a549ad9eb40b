/*
 * Measures a block of text in world units and registers the text component's fields.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/render/Fonts.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

// Scales pixels so that one line becomes characterSize high: with a 60-pixel line and 0.5, text
// 120 pixels wide is 1 unit wide. Raising fontSize therefore sharpens text without enlarging it.
Vector2 TextMesh::Size() const {
    const int pixels = std::max(fontSize, 1);
    const Vector2 measured = Fonts::MeasureText(text, pixels, style);
    return measured * (characterSize / Fonts::LineHeight(pixels, style));
}

void TextMesh::RegisterType() {
    TypeRegistry::Component<TextMesh>("TextMesh")
        .Base<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("color", &TextMesh::color)
        .Field("anchor", &TextMesh::anchor)
        .Field("style", &TextMesh::style)
        .Field("billboard", &TextMesh::billboard);
}

}  // namespace engine
