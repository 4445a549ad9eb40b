/*
 * Keeps a content rectangle scrolling inside a view by rewriting its anchored position. Drag,
 * wheel and glide each work out a wanted position, correct it with OutOfBounds and hand it to
 * MoveContent, which also raises onValueChanged. LateUpdate runs after them each frame: it
 * measures drag speed, turns it into a glide once the drag has ended, closes gaps left by resizing
 * and reports moves made elsewhere. Extents are compared in the space of the content's parent, and
 * callers check `content` and View() before reaching the bounds helpers.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Glides slower than this (canvas units per second) stop.
constexpr float kStopSpeed = 1.f;

}  // namespace

// Can be null when there is no viewport and this object has no RectTransform, so callers test it
// first.
RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.Get()) return view;
    return gameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    const Transform* parent = c->transform().Parent();
    Bounds bounds;
    bool first = true;
    for (const Vector3& corner : c->WorldCorners()) {
        const Vector2 p = parent ? Vector2(parent->InverseTransformPoint(corner)) : Vector2(corner);
        bounds.min = first ? p : glm::min(bounds.min, p);
        bounds.max = first ? p : glm::max(bounds.max, p);
        first = false;
    }
    // Content smaller than the view counts as filling it, around its pivot.
    const Bounds view = ViewBounds();
    // The padding follows the pivot: a view 100 high with content 60 high and pivot y 1 gives an
    // excess of 40, all added below, so the content rests at the top.
    const Vector2 excess = glm::max(view.Size() - bounds.Size(), Vector2(0.f));
    const Vector2 pivot = c->Pivot();
    bounds.min -= excess * pivot;
    bounds.max += excess * (Vector2(1.f) - pivot);
    return bounds;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Transform* parent = content->transform().Parent();
    Bounds bounds;
    bool first = true;
    for (const Vector3& corner : View()->WorldCorners()) {
        const Vector2 p = parent ? Vector2(parent->InverseTransformPoint(corner)) : Vector2(corner);
        bounds.min = first ? p : glm::min(bounds.min, p);
        bounds.max = first ? p : glm::max(bounds.max, p);
        first = false;
    }
    return bounds;
}

float ScrollRect::NormalizedOn(int axis) const {
    if (!content || !View()) return 0.f;
    const Bounds c = ContentBounds();
    const Bounds v = ViewBounds();
    const float room = c.Size()[axis] - v.Size()[axis];
    // Without room to scroll the division would blow up, so the answer is one end or the other,
    // depending on whether the padded content sits below or left of the view's minimum edge.
    if (room <= 1e-4f) return v.min[axis] > c.min[axis] + 1e-4f ? 1.f : 0.f;
    // With a view from 0 to 100 and content from -50 to 250, room is 200 and the result is 0.25.
    return (v.min[axis] - c.min[axis]) / room;
}

void ScrollRect::SetNormalizedOn(int axis, float position) {
    if (!content || !View()) return;
    const Bounds c = ContentBounds();
    const Bounds v = ViewBounds();
    const float room = std::max(c.Size()[axis] - v.Size()[axis], 0.f);
    // Inverse of NormalizedOn: position 0.25 with room 200 and a view starting at 0 wants the
    // content's minimum at -50. The difference from the present minimum is then added to the
    // anchored position.
    const float wantedMin = v.min[axis] - std::clamp(position, 0.f, 1.f) * room;
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] += wantedMin - c.min[axis];
    MoveContent(anchored);
}

float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedOn(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedOn(1, position);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedOn(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedOn(0, position);
}

// Tests the content as if already moved by `shift`, so callers can correct a position before
// applying it. A view of 0 to 100 and shifted content of 30 to 330 give -30. Axes that may not
// scroll yield 0. One correction per axis is enough because ContentBounds is padded to at least
// the view's size.
Vector2 ScrollRect::OutOfBounds(Vector2 shift) const {
    Bounds c = ContentBounds();
    const Bounds v = ViewBounds();
    c.min += shift;
    c.max += shift;
    Vector2 offset{0.f, 0.f};
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        if (c.min[axis] > v.min[axis])
            offset[axis] = v.min[axis] - c.min[axis];
        else if (c.max[axis] < v.max[axis])
            offset[axis] = v.max[axis] - c.max[axis];
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 anchoredPosition) {
    if (content->AnchoredPosition() != anchoredPosition) content->SetAnchoredPosition(anchoredPosition);
    // Runs even when the position was already right, so the very first report is not lost.
    ReportIfMoved();
}

void ScrollRect::ReportIfMoved() {
    const Vector2 position = content->AnchoredPosition();
    if (reportedOnce_ && position == reported_) return;
    // Stored before the event is raised, so a listener that sets the same position again returns
    // early instead of recursing.
    reported_ = position;
    reportedOnce_ = true;
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {0.f, 0.f};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content || !View()) return;
    pointerStart_ = View()->ScreenToLocalPoint(eventData.position);
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content || !View()) return;
    // Measured from the start of the drag rather than from the last event. A pointer that
    // overshoots the edge by 50 units must come back those 50 before the content follows again.
    const Vector2 delta = View()->ScreenToLocalPoint(eventData.position) - pointerStart_;
    const Vector2 current = content->AnchoredPosition();
    Vector2 wanted = contentStart_ + delta;
    if (!horizontal) wanted.x = current.x;
    if (!vertical) wanted.y = current.y;
    // The bounds are still those of the current position, hence the difference is passed and not
    // `wanted` itself.
    wanted += OutOfBounds(wanted - current);
    MoveContent(wanted);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is kept, and LateUpdate glides on with it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content || !View()) return;
    // The wheel turned away from the player shows what lies above.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    if (vertical && !horizontal) {
        // On a single-axis scroller the stronger wheel axis drives the one that can move, so a
        // sideways wheel also scrolls a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    const Vector2 current = content->AnchoredPosition();
    Vector2 wanted = current + delta * scrollSensitivity;
    wanted += OutOfBounds(wanted - current);
    StopMovement();
    MoveContent(wanted);
}

void ScrollRect::LateUpdate() {
    if (!content || !View()) return;
    // Unscaled time lets the glide run on while the game's time scale is zero.
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 current = content->AnchoredPosition();
    if (dt > 0.f) {
        if (dragging_ && inertia) {
            const Vector2 speed = (current - previousContent_) / dt;
            // Eases towards the measured speed to smooth out jitter: at dt 0.02 it closes 20% of
            // the difference, and from dt 0.1 upwards it takes the new speed over whole.
            velocity_ += (speed - velocity_) * std::min(dt * 10.f, 1.f);
        } else if (!dragging_ && inertia && velocity_ != Vector2(0.f, 0.f)) {
            Vector2 wanted = current + velocity_ * dt;
            if (!horizontal) wanted.x = current.x;
            if (!vertical) wanted.y = current.y;
            const Vector2 offset = OutOfBounds(wanted - current);
            wanted += offset;
            // A power of dt makes the slowdown independent of frame rate: with 0.135, two
            // half-second steps of about 0.367 multiply to the same 0.135 as one full second.
            const float decay = std::pow(decelerationRate, dt);
            for (int axis = 0; axis < 2; ++axis) {
                // An axis that needed correcting has hit its edge and stops at once, while the
                // other keeps gliding.
                velocity_[axis] = offset[axis] != 0.f ? 0.f : velocity_[axis] * decay;
                if (std::fabs(velocity_[axis]) < kStopSpeed) velocity_[axis] = 0.f;
            }
            MoveContent(wanted);
        } else if (!dragging_) {
            velocity_ = {0.f, 0.f};
        }
    }
    // Outside the dt test, so gaps close even in a frame with no elapsed time. During a drag,
    // OnDrag does the clamping.
    if (!dragging_) {
        // Content that shrank, or a viewport that grew, must not leave a gap.
        const Vector2 offset = OutOfBounds({0.f, 0.f});
        if (offset != Vector2(0.f, 0.f)) MoveContent(content->AnchoredPosition() + offset);
    }
    // Must come after the moves above, so the next frame's drag speed covers only what happened
    // since.
    previousContent_ = content->AnchoredPosition();
    // Catches content whose anchored position was changed by other code.
    ReportIfMoved();
}

void ScrollRect::RegisterType() {
    TypeRegistry::Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

}  // namespace engine
