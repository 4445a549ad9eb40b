/*
 * Turns pointer events into a pressed flag, which LateUpdate eases into a scale frame by frame.
 * Clicks take a separate path: the base button handles them first, then the static event and the
 * sound follow if the button was responsive beforehand.
 */
#include "extension/gui/ButtonScale.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "extension/audio/AudioManager.h"

namespace VornExtension::GUI {

engine::StaticEvent<const std::string&> ButtonScale::OnClickButtonCallback;

void ButtonScale::OnPointerClick(engine::PointerEventData& eventData) {
    // Asked first: the click may close the screen the button is on.
    const bool responds = IsResponsive();
    // Held as a copy from before the handlers run, so the event reports the name the button had
    // when clicked.
    const std::string name = gameObject().Name();
    engine::Button::OnPointerClick(eventData);
    if (!responds) return;
    OnClickButtonCallback.Invoke(name);
    if (muteClickSound) return;
    if (auto* audio = Audio::AudioManager::Ins()) audio->PlayButtonClickSFX();
}

void ButtonScale::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    if (OnPointerDownCallback) OnPointerDownCallback();
    isPressed = true;
}

void ButtonScale::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    // Clears the flag without asking IsInteractable, so a button that stops being interactable
    // while held still grows back.
    isPressed = false;
}

void ButtonScale::OnDisable() {
    engine::Button::OnDisable();
    isPressed = false;
}

engine::Transform& ButtonScale::ScaledTransform() const {
    // With a colour tint only the target graphic is scaled; the other transitions, or a missing
    // graphic, scale the button's own transform.
    if (transition == Transition::ColorTint && targetGraphic) return targetGraphic->transform();
    return transform();
}

void ButtonScale::LateUpdate() {
    engine::Transform& scaled = ScaledTransform();
    const engine::Vector3 target(isPressed ? zoomInScale : 1.f);
    const engine::Vector3 current = scaled.LocalScale();
    // Covers a share of the remaining way: with the defaults a press takes the scale from 1 to
    // 0.95, then 0.925, nearing 0.9. The clamp keeps a larger zoomSpeed from overshooting the
    // target.
    scaled.SetLocalScale(current + (target - current) * std::clamp(zoomSpeed, 0.f, 1.f));
}

void ButtonScale::RegisterType() {
    engine::TypeRegistry::Component<ButtonScale>("ButtonScale")
        .Base<engine::Button>()
        .Field("muteClickSound", &ButtonScale::muteClickSound)
        .Field("zoomInScale", &ButtonScale::zoomInScale)
        .Field("zoomSpeed", &ButtonScale::zoomSpeed);
}

}  // namespace VornExtension::GUI
