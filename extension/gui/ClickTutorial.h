#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/RecylableObject.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace VornExtension::Animation {
class LoopingAnim;
}

namespace VornExtension::GUI {

// A guided first press: darkens the whole canvas but for a hole over one button, with a pointing hand,
// until the player presses that button (its own action runs as well). Pooled: the pool's copy of
// "Prefabs/ClickTutorial" goes back when it is done.
class ClickTutorial : public RecylableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ClickTutorial"; }

    // The full-screen overlay.
    engine::Ref<engine::RectTransform> root;
    // The hole placed over the button.
    engine::Ref<engine::RectTransform> mask;
    // The pointing hand's motion; played on real time, so it moves while the game is paused.
    engine::Ref<Animation::LoopingAnim> handAnim;
    std::function<void()> onFinish;
    // The button being taught.
    engine::Ref<engine::Button> currentButton;

    // Covers the canvas it was placed in, opens the hole over `button` and waits for its press; `finish`
    // runs after it.
    void Show(engine::Button& button, std::function<void()> finish);
    // The taught press: runs onFinish, returns to the pool and stops listening to the button.
    void FinishTutorial();

  private:
    engine::Subscription buttonClick_;
};

}  // namespace VornExtension::GUI
