/*
 * Holds a graphic's tint and its fades, and hands its mesh and texture to the painter. Awake and
 * OnDestroy pair its attachment to the object's RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiPainter.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) return *rect;
    return *gameObject().AddComponent<RectTransform>();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = tint_.a;
    FadeTintTo(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Starts from the tint as it is now, so a colour fade under way stops at the colour it has
    // reached and only alpha goes on changing.
    Color target = tint_;
    target.a = alpha;
    FadeTintTo(target, duration, ignoreTimeScale);
}

void Graphic::FadeTintTo(Color target, float duration, bool ignoreTimeScale) {
    // One fade at a time: an older tween left running would keep writing tint_ against the new
    // one.
    tintTween_.Kill();
    if (duration <= 0.f || target == tint_) {
        tint_ = target;
        return;
    }
    tintTween_ = Tweens::To([this] { return tint_; }, [this](Color c) { tint_ = c; }, target, duration)
                     .SetEase(Ease::Linear)
                     .SetUpdate(ignoreTimeScale)
                     .SetTarget(this);
}

Color Graphic::DrawnColor() const {
    // Multiplied per channel: a red of 0.8 under a tint of 0.5 draws at 0.4.
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

void Graphic::Draw(UiPainter& painter) const {
    UiMesh& mesh = painter.Scratch();
    PopulateMesh(mesh);
    painter.AddMesh(mesh, MainTexture());
}

void Graphic::Awake() {
    rectTransform().Attach(*this);
}

void Graphic::OnDestroy() {
    // The tween's callbacks hold a bare `this`, so it must stop before the graphic is gone.
    tintTween_.Kill();
    // Looks the component up directly, as rectTransform() would add one to an object being torn
    // down.
    if (auto* rect = gameObject().GetComponent<RectTransform>()) rect->Detach(*this);
}

void Graphic::RegisterType() {
    TypeRegistry::Component<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
