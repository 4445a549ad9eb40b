#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/render/Fonts.h"

namespace engine {

Vector2 TextMesh::Size() const {
    const int pixels = std::max(fontSize, 1);
    const Vector2 measured = Fonts::MeasureText(text, pixels, style);
    return measured * (characterSize / Fonts::LineHeight(pixels, style));
}

}  // namespace engine
