#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "extension/animation/GraphicState.h"

namespace VornExtension::Animation {

// One show/hide animation of a screen, played by the screen's GUIAnim. Every kind plays on real time, so
// screens animate while the game is paused.
class BaseGraphicAnim : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BaseGraphicAnim"; }

    // The screen's GUIAnim plays it; otherwise it is left to whoever owns it.
    bool ControlByGUIAnim = true;
    // Reports its end only once it has finished (a scale may report at once instead).
    bool mustWait = true;

    // Plays from the other state to `state`; `finish` runs once, when it has finished.
    virtual void PlayAnimation(GraphicState state, std::function<void()> finish) = 0;
    // Stops a running animation where it stands; its finish never runs.
    virtual void KillAnimation() = 0;
    // Jumps to the end state at once.
    virtual void SetState(GraphicState state) = 0;
};

}  // namespace VornExtension::Animation
