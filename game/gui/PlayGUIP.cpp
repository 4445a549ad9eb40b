/*
 * Wires the play screen's buttons to other screens and to the view toggle, and switches its
 * control groups by flying or walking. Start makes all the subscriptions; after that the screen
 * only reacts to clicks, to the fly event and to the first look input.
 */
#include "game/gui/PlayGUIP.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/Services.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/input/UITouchPanelP.h"

void PlayGUIP::Start() {
    // Start sets both flags itself, so authored values for these registered fields do not last.
    isShowing = true;
    isUseRotateCameraTemp = false;
    if (pauseButton) pauseClick_ = pauseButton->onClick.Add([] { Services::OpenScreen("SettingGUIP"); });
    if (shopButton) shopClick_ = shopButton->onClick.Add([] { Services::OpenScreen("SkinGUIP"); });
    if (toggleAlphaButton) alphaClick_ = toggleAlphaButton->onClick.Add(this, &PlayGUIP::ToggleAlpha);
    if (toggleViewButton) viewClick_ = toggleViewButton->onClick.Add([] { DataManagerP::ToggleView(); });
    flyToggled_ = CharacterGraphicP::OnToggleFly.Add(this, &PlayGUIP::ToggleFly);
    // Puts the walking controls up until the first fly event, whichever groups were authored
    // active.
    ToggleFly(false);
    rotated_ = UITouchPanelP::OnChangeInput.Add(this, &PlayGUIP::OnUseRotate);
}

void PlayGUIP::ToggleFly(bool isFly) {
    if (flyGroup) flyGroup->SetActive(isFly);
    if (normalGroup) normalGroup->SetActive(!isFly);
}

void PlayGUIP::OnUseRotate(engine::Vector2 /*delta*/) {
    // The input event keeps coming with later drags; the flag makes the hint a one-time matter, so
    // a hint turned on again elsewhere is not hidden here.
    if (isUseRotateCameraTemp) return;
    isUseRotateCameraTemp = true;
    if (cameraTutorial) cameraTutorial->SetActive(false);
}

void PlayGUIP::ToggleAlpha() {
    isShowing = !isShowing;
    // Only the alpha changes and the object stays active, so the button that brings the interface
    // back still exists. Without a CanvasGroup the flag flips but nothing fades.
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = isShowing ? 1.f : 0.f;
}

void PlayGUIP::RegisterType() {
    engine::TypeRegistry::Component<PlayGUIP>("PlayGUIP")
        .Base<VornExtension::GUI::BaseGUI>()
        .Field("pauseButton", &PlayGUIP::pauseButton)
        .Field("shopButton", &PlayGUIP::shopButton)
        .Field("toggleAlphaButton", &PlayGUIP::toggleAlphaButton)
        .Field("toggleViewButton", &PlayGUIP::toggleViewButton)
        .Field("flyGroup", &PlayGUIP::flyGroup)
        .Field("normalGroup", &PlayGUIP::normalGroup)
        .Field("cameraTutorial", &PlayGUIP::cameraTutorial)
        .Field("isShowing", &PlayGUIP::isShowing)
        .Field("isUseRotateCameraTemp", &PlayGUIP::isUseRotateCameraTemp);
}
