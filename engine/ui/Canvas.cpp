/*
 * Keeps root canvases fitted to the screen and lists them in drawing order. Enabling a canvas adds
 * it to a shared list with a growing number, then places it; disabling takes it out. RootCanvases
 * filters and sorts that list afresh on each call, so a changed sortingOrder or parent shows up in
 * the next result without any notification.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct CanvasList {
    std::vector<Canvas*> enabled;
    // Not lowered when a canvas is disabled, so one enabled again gets a higher number and draws
    // after its equals.
    long long enableCount = 0;
};

CanvasList& Canvases() {
    static Static<CanvasList> list;
    return *list;
}

}  // namespace

float Canvas::ScaleFactor() const {
    if (const auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->IsEnabled())
        return scaler->ScaleFactorFor(static_cast<float>(Screen::Width()),
                                      static_cast<float>(Screen::Height()));
    // Place divides by this result, so a zero or negative field falls back to 1.
    return scaleFactor > 0.f ? scaleFactor : 1.f;
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = transform().Parent();
    return !parent || !parent->gameObject().GetComponent<RectTransform>();
}

void Canvas::Place() {
    if (!IsRootCanvas()) return;
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) rect = gameObject().AddComponent<RectTransform>();
    const float scale = ScaleFactor();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    rect->SetPivot({0.5f, 0.5f});
    // At 1920 by 1080 pixels and a scale of 2 the rectangle is 960 by 540 units, which the world
    // scale set below stretches back over the screen.
    rect->SetSizeDelta({width / scale, height / scale});
    Transform& t = transform();
    const Vector3 center{width * 0.5f, height * 0.5f, 0.f};
    if (t.Position() != center) t.SetPosition(center);
    if (t.Rotation() != IdentityRotation) t.SetRotation(IdentityRotation);
    // Under a plain parent the world scale, not the local one, has to be the canvas scale.
    const Vector3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector3(1.f);
    // With scale 2 under a parent scaled 4, local is 0.5, and 4 * 0.5 gives 2 again. A parent axis
    // of 0 cannot be divided out, so the plain scale is used there.
    const Vector3 local{parentScale.x != 0.f ? scale / parentScale.x : scale,
                        parentScale.y != 0.f ? scale / parentScale.y : scale, 1.f};
    if (t.LocalScale() != local) t.SetLocalScale(local);
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> ordered;
    RootCanvases(ordered);
    return ordered;
}

void Canvas::RootCanvases(std::vector<Canvas*>& ordered) {
    ordered.clear();
    for (Canvas* canvas : Canvases().enabled)
        if (canvas->IsRootCanvas()) ordered.push_back(canvas);
    // Enable orders are unique, so a plain sort is stable here; std::stable_sort would allocate a buffer.
    std::sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableOrder_ < b->enableOrder_;
    });
}

void Canvas::Awake() {
    // Place adds a missing rectangle to root canvases only; this covers nested ones too.
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    CanvasList& list = Canvases();
    enableOrder_ = ++list.enableCount;
    list.enabled.push_back(this);
    // On the screen at once, so world positions below it mean screen pixels from the start.
    Place();
}

void Canvas::OnDisable() {
    std::erase(Canvases().enabled, this);
}

void Canvas::RegisterType() {
    TypeRegistry::Component<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace engine
