#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace VornExtension::Animation {
class GUIAnim;
}

namespace VornExtension::GUI {

// Base of every screen: the component on a screen's root, opened and closed through its GUIAnim. A screen
// goes closed -> opening -> open -> closing -> closed; closing only deactivates it, so it keeps its state
// for the next opening. Every screen names itself (TypeName), and that name is its GuiName, the name the
// controller finds its template by. Subclasses that override a step call the base step.
class BaseGUI : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override = 0;

    // The animation controller on the same object; found at set-up.
    engine::Ref<Animation::GUIAnim> anim;
    // Runs once when the next close begins (before the hide animation), then is cleared.
    std::function<void()> CloseCallback;

    // The canvas on the same object, looked up on first use.
    engine::Canvas* MainCanvas();
    // The screen's class name ("CheckPointGUI").
    std::string GuiName() const { return TypeName(); }
    // From Open until its close begins.
    bool IsOpen() const { return state_ == State::Opening || state_ == State::Opened; }

    virtual void SetUp();
    // Activates the screen and plays its show animations; OnOpened runs when they have ended.
    virtual void Open();
    // Runs CloseCallback, then plays the hide animations; the screen is deactivated and OnClosed runs when
    // they have ended. A screen that is not showing has nothing to close.
    virtual void Close();
    void OnClose(std::function<void()> callback) { CloseCallback = std::move(callback); }
    virtual void OnOpened() {}
    virtual void OnClosed();

    void Awake() override { SetUp(); }

  private:
    enum class State { Closed, Opening, Opened, Closing };
    State state_ = State::Closed;
    engine::Ref<engine::Canvas> mainCanvas_;
};

}  // namespace VornExtension::GUI
