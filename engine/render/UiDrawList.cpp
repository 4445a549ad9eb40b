/*
 * Collects the frame's quads and texts in drawing order, each tagged with the clip in force when
 * it was added. Characters and clip rectangles live in shared stores, and items refer to them by
 * offset or index, which stay valid as the stores grow. Clear empties everything together, so
 * items must not be kept past it.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/StaticReset.h"

namespace engine {

UiDrawList& UiDrawList::Current() {
    static Static<UiDrawList> list;
    return *list;
}

void UiDrawList::AddQuad(const ScreenRect& rect, const Color& color, const Texture* texture,
                         const ScreenRect& uv) {
    const Vector2 lo = rect.Min(), hi = rect.Max(), uvLo = uv.Min(), uvHi = uv.Max();
    AddQuad(
        {UiVertex{{lo.x, lo.y}, {uvLo.x, uvLo.y}, color}, UiVertex{{hi.x, lo.y}, {uvHi.x, uvLo.y}, color},
         UiVertex{{hi.x, hi.y}, {uvHi.x, uvHi.y}, color}, UiVertex{{lo.x, hi.y}, {uvLo.x, uvHi.y}, color}},
        texture);
}

void UiDrawList::AddQuad(const std::array<UiVertex, 4>& corners, const Texture* texture) {
    UiDrawItem& item = items_.emplace_back();
    item.kind = UiDrawItem::Kind::Quad;
    item.corners = corners;
    item.texture = texture;
    item.clip = clipStack_.empty() ? -1 : clipStack_.back();
}

void UiDrawList::AddText(std::string_view text, int fontSize, const Color& color, const ScreenRect& rect,
                         TextAnchor alignment, bool wrap, FontStyle style) {
    UiDrawItem& item = items_.emplace_back();
    item.kind = UiDrawItem::Kind::Text;
    // Read before the append, so it marks where this text begins.
    item.textBegin = text_.size();
    item.textLength = text.size();
    text_.append(text);
    item.fontSize = fontSize;
    item.style = style;
    item.alignment = alignment;
    item.wrap = wrap;
    item.rect = rect;
    item.color = color;
    item.clip = clipStack_.empty() ? -1 : clipStack_.back();
}

// Each stored clip is already cut to the enclosing one, so an item needs only the innermost. A
// 50×50 clip at (80, 80) inside a 100×100 one at the origin becomes 20×20; clips that do not
// overlap get size zero, not a negative one.
void UiDrawList::PushClip(const ScreenRect& rect) {
    ScreenRect clip = rect;
    if (!clipStack_.empty()) {
        const ScreenRect& outer = clips_[static_cast<size_t>(clipStack_.back())];
        const Vector2 lo = glm::max(rect.Min(), outer.Min()), hi = glm::min(rect.Max(), outer.Max());
        clip = {lo.x, lo.y, std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)};
    }
    clips_.push_back(clip);
    clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void UiDrawList::PopClip() {
    ENGINE_ASSERT(!clipStack_.empty(), "PopClip without a PushClip");
    // Only the stack shrinks; the rectangle stays in clips_ because items already added still
    // index it.
    clipStack_.pop_back();
}

void UiDrawList::Clear() {
    items_.clear();
    text_.clear();
    clips_.clear();
    clipStack_.clear();
}

// The view points into the shared store: adding text or clearing the list may invalidate it.
std::string_view UiDrawList::TextOf(const UiDrawItem& item) const {
    return std::string_view(text_).substr(item.textBegin, item.textLength);
}

// The pointer lasts only until the next PushClip or Clear, as either may move or drop the
// rectangles.
const ScreenRect* UiDrawList::ClipOf(const UiDrawItem& item) const {
    return item.clip < 0 ? nullptr : &clips_[static_cast<size_t>(item.clip)];
}

}  // namespace engine
