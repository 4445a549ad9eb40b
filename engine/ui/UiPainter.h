#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontStyle.h"
#include "engine/render/ScreenRect.h"
#include "engine/ui/UiElementList.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Texture;

// The UI of a frame as the renderer gets it: triangles (textured or plain) and runs of text in screen
// pixels, in drawing order, each with the mask rectangle that clips it. Graphics add themselves through
// AddMesh and AddText while their element is current.
class UiPainter {
  public:
    struct Command {
        enum class Kind { Triangles, Text } kind = Kind::Triangles;
        // Triangles: a range of indices() into vertices(); null texture for plain colour.
        const Texture* texture = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        // Text: the run's top-left corner on screen, its height in pixels (the font size at the canvas's
        // scale) and colour (group alpha applied).
        std::string text;
        Vector2 position{0.f, 0.f};
        float pixelSize = 0.f;
        FontStyle style = FontStyle::Regular;
        Color color;
        bool clipped = false;
        ScreenRect clip;
    };

    // Walks every canvas in drawing order and paints its graphics.
    void Paint(const UiElementList& elements);

    const std::vector<Command>& Commands() const { return commands_; }
    const std::vector<UiMesh::Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

    // For graphics while they draw: a mesh to fill, and the calls that place it or a text run on screen.
    UiMesh& Scratch() { return scratch_; }
    // The combined alpha of the canvas groups over the graphic drawing now.
    float CurrentAlpha() const { return current_ ? current_->alpha : 1.f; }
    void AddMesh(const UiMesh& local, const Texture* texture);
    void AddText(std::string_view text, Vector2 localTopLeft, int fontSize, FontStyle style, Color color);

  private:
    const UiElementList::Element* current_ = nullptr;
    std::vector<Command> commands_;
    std::vector<UiMesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    UiMesh scratch_;
};

}  // namespace engine
