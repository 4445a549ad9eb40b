/*
 * Turns pointer events and the interactable flag into one of four states and shows it as a tint or
 * a scale. The pointer handlers only record flags and then call ShowState, which derives the state
 * afresh through CurrentState and acts only when it differs from the one last shown. Update makes
 * the same call every frame, which picks up canvas group changes that send no event here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // While inactive nothing is shown; OnEnable applies the state later.
    if (IsActiveAndEnabled()) ShowState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Of(gameObject()).interactable;
}

// The order of the tests sets the priority. A press dragged off the control shows Normal, and
// shows Pressed again if the pointer returns before release, because isPointerDown_ stays set.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    isPointerDown_ = true;
    ShowState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown_ = false;
    ShowState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    ShowState(false);
}

void Selectable::Awake() {
    // May still find nothing; then the tint does nothing and the scale falls back to this object's
    // own transform.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Forces ShowState to apply the state even if it equals the last one shown.
    shownOnce_ = false;
    ShowState(true);
}

void Selectable::OnDisable() {
    // Cleared so that a press or hover does not reappear when the control is enabled again.
    isPointerDown_ = false;
    isPointerInside_ = false;
    shownOnce_ = false;
    ShowState(true);
}

void Selectable::Update() {
    ShowState(false);
}

Transform* Selectable::ScaledTransform() const {
    if (Graphic* graphic = targetGraphic.Get()) return &graphic->transform();
    return &transform();
}

void Selectable::ShowState(bool instant) {
    const SelectionState state = CurrentState();
    if (shownOnce_ && state == shown_) return;
    // Recorded even if the transition draws nothing. Changing `colors` or `transition` alone
    // therefore shows only at the next state change or enable.
    shown_ = state;
    shownOnce_ = true;
    const float duration = instant ? 0.f : colors.fadeDuration;
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            Graphic* graphic = targetGraphic.Get();
            if (!graphic) break;
            const Color base = state == SelectionState::Pressed       ? colors.pressedColor
                               : state == SelectionState::Highlighted ? colors.highlightedColor
                               : state == SelectionState::Disabled    ? colors.disabledColor
                                                                      : colors.normalColor;
            const float m = colors.colorMultiplier;
            // The multiplier applies to alpha too: alpha 0.5 with multiplier 2 becomes 1.
            graphic->CrossFadeColor({base.r * m, base.g * m, base.b * m, base.a * m}, duration);
            break;
        }
        case Transition::Scale: {
            Transform* scaled = ScaledTransform();
            const Vector3 target(state == SelectionState::Pressed ? pressedScale : 1.f);
            // Ended first so an older tween cannot keep writing the scale against the new target.
            scaleTween_.Kill();
            if (duration <= 0.f || scaled->LocalScale() == target)
                scaled->SetLocalScale(target);
            else
                scaleTween_ = Tweens::Scale(*scaled, target, duration).SetEase(Ease::OutQuad).SetUpdate(true);
            break;
        }
    }
}

void Selectable::RegisterType() {
    TypeRegistry::Enum<Selectable::Transition>("Transition",
                                               {{"None", Selectable::Transition::None},
                                                {"ColorTint", Selectable::Transition::ColorTint},
                                                {"Scale", Selectable::Transition::Scale}});
    // `interactable` is bound to the field itself, so a write through the registry bypasses
    // SetInteractable and shows when OnEnable or Update next runs.
    TypeRegistry::Component<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable_)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("pressedScale", &Selectable::pressedScale)
        .Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine
