#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/BaseGUI.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The play screen: the movement joystick and the look panel (both invisible: the tutorials teach them),
// Jump while walking and Up/Down while flying, and the pause, shop, hide-interface and view buttons.
// Made once and reopened after every death; its subscriptions are made once, when it first starts.
class PlayGUIP : public VornExtension::GUI::BaseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "PlayGUIP"; }

    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> toggleAlphaButton;
    engine::Ref<engine::Button> toggleViewButton;
    // The controls for flying (Up, Down) and for walking (Jump).
    engine::Ref<engine::GameObject> flyGroup;
    engine::Ref<engine::GameObject> normalGroup;
    // The hint to drag for camera rotation; gone after the first drag.
    engine::Ref<engine::GameObject> cameraTutorial;
    // The interface is visible.
    bool isShowing = true;
    // The player has rotated the camera once.
    bool isUseRotateCameraTemp = false;

    void ToggleFly(bool isFly);
    void OnUseRotate(engine::Vector2 delta);
    // Shows or hides the whole interface; hidden, the controls keep working.
    void ToggleAlpha();

    void Start() override;

  private:
    engine::Subscription pauseClick_;
    engine::Subscription shopClick_;
    engine::Subscription alphaClick_;
    engine::Subscription viewClick_;
    engine::Subscription flyToggled_;
    engine::Subscription rotated_;
};
