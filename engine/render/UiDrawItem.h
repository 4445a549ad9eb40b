#pragma once
#include <array>
#include <cstddef>

#include "engine/render/FontStyle.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/UiVertex.h"

namespace engine {

class Texture;

// One entry of the UI draw list: a textured quad, or a block of text laid out in a rectangle.
struct UiDrawItem {
    enum class Kind { Quad, Text };

    Kind kind = Kind::Quad;
    // Quad: bottom left, bottom right, top right, top left.
    std::array<UiVertex, 4> corners{};
    // Quad: null draws plain colour.
    const Texture* texture = nullptr;
    // Text: where the characters are in the list's text store (UiDrawList::TextOf), and how they are set.
    size_t textBegin = 0;
    size_t textLength = 0;
    int fontSize = 0;
    FontStyle style = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;
    ScreenRect rect;
    Color color;
    // Index into the list's clip rectangles, −1 when unclipped.
    int clip = -1;
};

}  // namespace engine
