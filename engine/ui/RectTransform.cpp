/*
 * Keeps a UI rectangle, held as anchors, pivot, size delta and anchored position, in step with the
 * x and y of the object's Transform. Setters sync, change their fields and sync again, so the
 * Transform follows at once. SyncWithin is the meeting point: it compares the Transform with what
 * the last sync wrote, takes in a move made from outside, then writes the wanted place. Rect,
 * WorldCorners and the screen queries go through Refresh first, which works from the root down
 * because each placement depends on the parent's rectangle.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Sync();
    anchorMin_ = anchor;
    Sync();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Sync();
    anchorMax_ = anchor;
    Sync();
}

// The anchored position and size delta keep their values, so the rectangle itself may move or
// change size. Setting both anchors between one pair of syncs avoids a placement made from one new
// and one old anchor.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Sync();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Sync();
    pivot_ = pivot;
    Sync();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Sync();
    sizeDelta_ = size;
    Sync();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Needed before the assignment: a pending outside move of the Transform would otherwise be
    // picked up by the second sync and overwrite the new position.
    Sync();
    anchoredPosition_ = position;
    Sync();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Sync();
    // Moves the low corner and leaves the high one where it is. With pivot 0.5, size 100 and
    // position 0 the low offset is -50; asking for -30 gives a change of 20, size 80 and position
    // 10, so the high offset stays 50.
    const Vector2 change = offset - (anchoredPosition_ - sizeDelta_ * pivot_);
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vector2(1.f) - pivot_);
    Sync();
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (Vector2(1.f) - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Sync();
    const Vector2 change = offset - (anchoredPosition_ + sizeDelta_ * (Vector2(1.f) - pivot_));
    sizeDelta_ += change;
    // Moving the pivot by its share of the growth keeps the low corner in place, the mirror of
    // SetOffsetMin.
    anchoredPosition_ += change * pivot_;
    Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Rect().Size()[i] : 0.f;
    Vector2 delta = sizeDelta_;
    // Solves the size formula of LocalRectWithin for the delta. For a size of 300 in a parent of
    // 400 with anchors 0.25 and 0.75, the span is 200 and the delta 100; the delta is negative
    // when the span is larger than the size.
    delta[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

UiRect RectTransform::Rect() const {
    Refresh();
    return LocalRect();
}

// Climbs to the root, since a stretched size depends on the sizes above it. It reads no Transform
// positions.
UiRect RectTransform::LocalRect() const {
    if (const RectTransform* parent = ParentRect()) return LocalRectWithin(parent->LocalRect());
    return {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y};
}

UiRect RectTransform::LocalRectWithin(const UiRect& parentRect) const {
    const Vector2 size = sizeDelta_ + parentRect.Size() * (anchorMax_ - anchorMin_);
    const Vector2 min = -pivot_ * size;
    return {min.x, min.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    // Must come before the matrix is read, because Rect() refreshes the placements the matrix is
    // built from.
    const UiRect rect = Rect();
    const Matrix4 toWorld = transform().LocalToWorldMatrix();
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    auto world = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0.f, 1.f)); };
    return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

ScreenRect RectTransform::GetScreenRect() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    Vector2 min{corners[0]};
    Vector2 max{corners[0]};
    for (const Vector3& c : corners) {
        min = glm::min(min, Vector2(c));
        max = glm::max(max, Vector2(c));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    Refresh();
    return Vector2(transform().InverseTransformPoint(Vector3(screenPoint, 0.f)));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const Vector2 local = ScreenToLocalPoint(screenPoint);
    // ScreenToLocalPoint has just refreshed the chain, so LocalRect is enough. Testing in local
    // units also fits a turned rectangle, where the bounds from GetScreenRect would be too large.
    return LocalRect().Contains(local);
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().Parent();
    // Looks at the direct parent only: an object without a RectTransform in between makes this one
    // a root.
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    return parent ? AnchorReferenceWithin(parent->LocalRect()) : Vector2(0.f, 0.f);
}

Vector2 RectTransform::AnchorReferenceWithin(const UiRect& parentRect) const {
    const Vector2 low = parentRect.Min() + parentRect.Size() * anchorMin_;
    const Vector2 high = parentRect.Min() + parentRect.Size() * anchorMax_;
    // A parent spanning -100 to 100 with anchors 0.25 and 0.75 gives low -50 and high 50; pivot
    // 0.5 then yields 0 and pivot 1 yields 50.
    return low + (high - low) * pivot_;
}

void RectTransform::Sync() const {
    // A root stays where its canvas (or its owner) puts it.
    if (const RectTransform* parent = ParentRect()) SyncWithin(parent->LocalRect());
}

void RectTransform::SyncWithin(const UiRect& parentRect) const {
    Transform& t = transform();
    const Vector3 local = t.LocalPosition();
    const Vector2 current{local.x, local.y};
    // The old reference is the right one here, as the move started from the last written place:
    // reference 50 and position 10 wrote 60, so a Transform found at 75 means position 25. Before
    // the first sync there is nothing to compare with, and the stored anchored position wins.
    if (placed_ && current != lastLocal_) anchoredPosition_ = current - anchorReference_;
    const Vector2 reference = AnchorReferenceWithin(parentRect);
    const Vector2 wanted = reference + anchoredPosition_;
    // Only x and y belong to the layout; z is passed through.
    if (!placed_ || wanted != current) t.SetLocalPosition({wanted.x, wanted.y, local.z});
    anchorReference_ = reference;
    lastLocal_ = wanted;
    placed_ = true;
}

void RectTransform::Refresh() const {
    if (RectTransform* parent = ParentRect()) {
        // Parents go first, so that Sync sees ancestors already brought up to date. A root without
        // a Canvas is left as it is.
        parent->Refresh();
        Sync();
    } else if (Canvas* canvas = gameObject().GetComponent<Canvas>()) {
        canvas->Place();
    }
}

void RectTransform::Detach(const Component& part) {
    // Compares addresses as Component pointers, so one call serves all three lists and a part that
    // is in none of them changes nothing.
    std::erase_if(parts_.graphics,
                  [&](const Graphic* g) { return static_cast<const Component*>(g) == &part; });
    std::erase_if(parts_.groups,
                  [&](const CanvasGroup* g) { return static_cast<const Component*>(g) == &part; });
    std::erase_if(parts_.masks,
                  [&](const RectMask2D* m) { return static_cast<const Component*>(m) == &part; });
}

void RectTransform::Awake() {
    Sync();
}

void RectTransform::RegisterType() {
    TypeRegistry::Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_);
}

}  // namespace engine
