/*
 * Polls the keyboard every frame and sets the group's alpha straight to 0 or 1, with no fade.
 */
#include "game/gui/ToggleAlphaGroup.h"

#include "engine/input/Input.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

void ToggleAlphaGroup::Update() {
    using engine::Input;
    using engine::KeyCode;
    // U must be down on the frame the digit is pressed. If both digits go down on one frame, the
    // later check wins and the group shows.
    if (!canvasGroup || !Input::GetKey(KeyCode::U)) return;
    if (Input::GetKeyDown(KeyCode::Alpha1)) canvasGroup->alpha = 0.f;
    if (Input::GetKeyDown(KeyCode::Alpha2)) canvasGroup->alpha = 1.f;
}

void ToggleAlphaGroup::RegisterType() {
    engine::TypeRegistry::Component<ToggleAlphaGroup>("ToggleAlphaGroup")
        .Field("canvasGroup", &ToggleAlphaGroup::canvasGroup);
}
