/*
 * Keeps an on/off state and fades a mark to match; taps and both setters go through Set, which
 * ignores an unchanged value so that listeners hear real changes only.
 */
#include "engine/ui/Toggle.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    isOn_ = on;
    ShowMark(!IsActiveAndEnabled());
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowMark(bool instant) {
    if (Graphic* mark = graphic.Get())
        mark->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : colors.fadeDuration);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsResponsive()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Values written straight to the registered isOn_ skip Set, so the mark is brought in line
    // here.
    ShowMark(true);
}

void Toggle::RegisterType() {
    TypeRegistry::Component<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("graphic", &Toggle::graphic)
        .Field("isOn", &Toggle::isOn_);
}

}  // namespace engine
