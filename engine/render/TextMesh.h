#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/FontStyle.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// Text placed in the world (a label over a door, a price on a stand): drawn in the object's XY plane,
// read from −Z like a sign facing a camera that looks along +Z, or turned to the camera when `billboard`.
// Lines break at "\n". Unlit, alpha blended.
class TextMesh : public Renderer {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TextMesh"; }
    RendererKind Kind() const override { return RendererKind::Text; }

    std::string text;
    // Pixel size the glyphs are drawn at: sharpness, not size in the world.
    int fontSize = 48;
    // World height of one line of text (before the object's scale).
    float characterSize = 0.5f;
    Color color;
    // Where the text block sits around the object's origin; lines align to the same side.
    TextAnchor anchor = TextAnchor::MiddleCenter;
    FontStyle style = FontStyle::Regular;
    bool billboard = false;

    // World size of the text block (before the object's scale), from the font's measurements.
    Vector2 Size() const;
};

}  // namespace engine
