/*
 * Flattens the object trees under the root canvases into one list in drawing order and answers
 * which graphic lies under a point. Build places each canvas and visits its tree, a parent before
 * its children, while a Frame carries the transform, rectangle, group state and clip down by
 * value, so one branch can't affect another. The raycasts walk the finished list backwards to meet
 * the topmost graphic first. Elements hold raw pointers and screen positions from the last Build,
 * so it has to run again once objects move or are destroyed.
 */
#include "engine/ui/UiElementList.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The point is inside when it lies on the same side of all four edges. Either side will do, so
// mirrored elements work too, and a point on an edge counts as inside. For the unit square, (0.5,
// 0.5) gives -0.5 at each edge, while (2, 0.5) gives -2 at the left edge and 1 at the right, so it
// is outside.
bool QuadContains(const std::array<Vector2, 4>& corners, Vector2 point) {
    // A rectangle squashed to nothing (scaled to 0 by an animation) covers nothing.
    if (std::fabs(Cross(corners[1] - corners[0], corners[3] - corners[0])) < 1e-6f) return false;
    bool anyPositive = false;
    bool anyNegative = false;
    for (size_t i = 0; i < 4; ++i) {
        const float side = Cross(corners[(i + 1) % 4] - corners[i], point - corners[i]);
        anyPositive = anyPositive || side > 0.f;
        anyNegative = anyNegative || side < 0.f;
    }
    return !(anyPositive && anyNegative);
}

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // Rectangles that don't meet give size 0 rather than a negative one: spans 0 to 10 and 20 to
    // 30 become 20 to 20.
    const Vector2 max = glm::max(min, glm::min(a.Max(), b.Max()));
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool ClipContains(const ScreenRect& clip, Vector2 point) {
    return point.x >= clip.x && point.x <= clip.x + clip.width && point.y >= clip.y &&
           point.y <= clip.y + clip.height;
}

}  // namespace

void UiElementList::Build() {
    elements_.clear();
    Canvas::RootCanvases(canvases_);
    for (Canvas* canvas : canvases_) {
        canvas->Place();
        Visit(canvas->gameObject(), *canvas, Frame{}, true);
    }
}

void UiElementList::Visit(GameObject& object, Canvas& canvas, const Frame& parent, bool root) {
    // The matrices and rectangles are carried down instead of asked of every Transform and RectTransform,
    // which would walk up to the canvas again for each object.
    Frame frame = parent;
    const Transform& t = object.transform();
    frame.toScreen = root ? t.LocalToWorldMatrix()
                          : parent.toScreen * glm::translate(Matrix4(1.f), t.LocalPosition()) *
                                glm::mat4_cast(t.LocalRotation()) * glm::scale(Matrix4(1.f), t.LocalScale());
    RectTransform* rect = object.GetComponent<RectTransform>();
    bool masked = false;
    if (rect) {
        for (const CanvasGroup* group : rect->Parts<CanvasGroup>())
            if (group->IsEnabled()) frame.groups = group->Apply(frame.groups);
        for (const RectMask2D* mask : rect->Parts<RectMask2D>())
            masked = masked || mask->IsEnabled();
    }
    // Children measure against frame.rect only when their parent has a rectangle of its own;
    // directly below a plain object they use LocalRect instead.
    frame.hasRect = rect != nullptr;
    if (rect) {
        if (parent.hasRect) {
            const Vector3 before = t.LocalPosition();
            rect->SyncWithin(parent.rect);
            // SyncWithin may move the object, and the matrix above was built from the old
            // position, so it is built again when that changed.
            if (t.LocalPosition() != before)
                frame.toScreen = parent.toScreen * glm::translate(Matrix4(1.f), t.LocalPosition()) *
                                 glm::mat4_cast(t.LocalRotation()) * glm::scale(Matrix4(1.f), t.LocalScale());
            frame.rect = rect->LocalRectWithin(parent.rect);
        } else {
            frame.rect = rect->LocalRect();
        }
    }

    Element base;
    base.canvas = &canvas;
    base.alpha = frame.groups.alpha;
    base.blocksRaycasts = frame.groups.blocksRaycasts;
    base.toScreen = frame.toScreen;
    if (rect) {
        const UiRect& local = frame.rect;
        auto corner = [&](float x, float y) { return Vector2(frame.toScreen * Vector4(x, y, 0.f, 1.f)); };
        base.corners = {corner(local.x, local.y), corner(local.x, local.y + local.height),
                        corner(local.x + local.width, local.y + local.height),
                        corner(local.x + local.width, local.y)};
        if (masked) {
            // The clip is upright, so a rotated mask cuts to the bounds of its corners. It is set
            // before the element copies it, so it also covers graphics on the mask's own object.
            Vector2 min = base.corners[0];
            Vector2 max = base.corners[0];
            for (const Vector2& c : base.corners) {
                min = glm::min(min, c);
                max = glm::max(max, c);
            }
            const ScreenRect own{min.x, min.y, max.x - min.x, max.y - min.y};
            frame.clip = frame.clipped ? Intersect(frame.clip, own) : own;
            frame.clipped = true;
        }
        base.clipped = frame.clipped;
        base.clip = frame.clip;
        for (Graphic* graphic : rect->Parts<Graphic>()) {
            if (!graphic->IsEnabled()) continue;
            Element element = base;
            element.graphic = graphic;
            elements_.push_back(element);
        }
    }
    for (Transform* child : t.Children()) {
        GameObject& childObject = child->gameObject();
        if (childObject.ActiveSelf() && !childObject.IsDestroying()) Visit(childObject, canvas, frame, false);
    }
}

// The flag and area tests come first, since the filter walk casts each component from the graphic
// up to its canvas.
bool UiElementList::Hits(const Element& element, Vector2 point) const {
    if (!element.graphic->raycastTarget || !element.blocksRaycasts) return false;
    if (element.clipped && !ClipContains(element.clip, point)) return false;
    if (!QuadContains(element.corners, point)) return false;
    // Filters on the graphic's object and above it, up to its canvas.
    for (const Transform* t = &element.graphic->transform(); t; t = t->Parent()) {
        for (const auto& component : t->gameObject().Components()) {
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get());
            if (filter && component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(point, nullptr))
                return false;
        }
        // Tested after the canvas object's own filters have run, so these count as well.
        if (&t->gameObject() == &element.canvas->gameObject()) break;
    }
    return true;
}

void UiElementList::RaycastAll(Vector2 point, std::vector<RaycastResult>& results) const {
    results.clear();
    // The index is unsigned, so it is compared with 0 before it is lowered; an empty list skips
    // the body.
    for (size_t i = elements_.size(); i-- > 0;) {
        const Element& element = elements_[i];
        if (Hits(element, point))
            results.push_back(
                {&element.graphic->gameObject(), element.graphic, element.canvas, static_cast<int>(i)});
    }
}

RaycastResult UiElementList::Raycast(Vector2 point) const {
    for (size_t i = elements_.size(); i-- > 0;) {
        const Element& element = elements_[i];
        if (Hits(element, point))
            return {&element.graphic->gameObject(), element.graphic, element.canvas, static_cast<int>(i)};
    }
    return {};
}

}  // namespace engine
