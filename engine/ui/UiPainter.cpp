/*
 * Turns the element list into draw commands over one shared vertex and index buffer. Paint makes
 * each visible element current and lets its graphic draw, which can call back into AddMesh and
 * AddText. These read the matrix, alpha and clip from current_, so they work only during that
 * call. Commands keep the order in which graphics added them.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/ui/Graphic.h"

namespace engine {

void UiPainter::Paint(const UiElementList& elements) {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    for (const UiElementList::Element& element : elements.Elements()) {
        if (element.alpha <= 0.f) continue;
        current_ = &element;
        element.graphic->Draw(*this);
    }
    current_ = nullptr;
}

void UiPainter::AddMesh(const UiMesh& local, const Texture* texture) {
    ENGINE_ASSERT(current_, "a mesh is added outside a graphic's Draw");
    if (local.indices.empty()) return;
    // The mesh's indices count from 0, so they are shifted by the number of vertices already
    // stored: index 2 after 40 vertices becomes 42.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // Flat points need only the matrix's 2D part: two axes and the offset, not a 4 × 4 product each.
    const Matrix4& m = current_->toScreen;
    const Vector2 xAxis(m[0]), yAxis(m[1]), offset(m[3]);
    for (UiMesh::Vertex vertex : local.vertices) {
        vertex.position = xAxis * vertex.position.x + yAxis * vertex.position.y + offset;
        vertex.color.a *= current_->alpha;
        vertices_.push_back(vertex);
    }
    Command command;
    command.kind = Command::Kind::Triangles;
    command.texture = texture;
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    command.indexCount = static_cast<std::uint32_t>(local.indices.size());
    command.clipped = current_->clipped;
    command.clip = current_->clip;
    for (std::uint32_t index : local.indices)
        indices_.push_back(base + index);
    // Consecutive triangles of one texture and clip draw as one batch.
    if (!commands_.empty()) {
        Command& last = commands_.back();
        // A batch of 6 indices from 0 followed by 3 from 6 becomes one of 9. A text command in
        // between stops the merge, which keeps that text between the two meshes in drawing order.
        if (last.kind == Command::Kind::Triangles && last.texture == texture &&
            last.clipped == command.clipped && last.clip == command.clip &&
            last.firstIndex + last.indexCount == command.firstIndex) {
            last.indexCount += command.indexCount;
            return;
        }
    }
    commands_.push_back(std::move(command));
}

void UiPainter::AddText(std::string_view text, Vector2 localTopLeft, int fontSize, FontStyle style,
                        Color color) {
    ENGINE_ASSERT(current_, "text is added outside a graphic's Draw");
    if (text.empty()) return;
    // Column 1 of the matrix is the element's y axis on screen, so its length is the vertical
    // scale even under rotation: size 20 at scale 1.5 gives 30 pixels.
    const Matrix4& m = current_->toScreen;
    Command command;
    command.kind = Command::Kind::Text;
    command.text = std::string(text);
    command.position = Vector2(m * Vector4(localTopLeft, 0.f, 1.f));
    // Text is drawn upright; its size follows the vertical scale of the element.
    command.pixelSize = static_cast<float>(fontSize) * std::hypot(m[1][0], m[1][1]);
    command.style = style;
    command.color = color;
    command.color.a *= current_->alpha;
    command.clipped = current_->clipped;
    command.clip = current_->clip;
    commands_.push_back(std::move(command));
}

}  // namespace engine
