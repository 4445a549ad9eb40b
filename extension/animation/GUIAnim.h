#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "extension/animation/GraphicState.h"

namespace engine {
class CanvasGroup;
}

namespace VornExtension::Animation {

class BaseGraphicAnim;

// Plays every show/hide animation of a screen together and reports when the last one has finished. While
// they play, the screen takes input only with animatingInteractable. A new play stops the one running
// (without its finish), so a screen opened while it closes opens normally.
class GUIAnim : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GUIAnim"; }

    bool animatingInteractable = true;
    // Jump straight to the end state instead of animating.
    bool skipOpenAnim = false;
    bool skipCloseAnim = false;
    // The animations of this object and its descendants that it drives, each once; collected on creation.
    std::vector<engine::Ref<BaseGraphicAnim>> anims;
    // The group on this object, whose interactable flag is driven here.
    engine::Ref<engine::CanvasGroup> group;

    // Plays toward `state`, or jumps there when no animation is needed; `finish` runs once all have ended
    // (at once when jumping). `finish` of a play stopped by a newer one never runs.
    void PlayAnim(GraphicState state, std::function<void()> finish);
    bool NeedPlayAnim(GraphicState state) const;

    void Awake() override;

  private:
    // Told apart so that a stopped play's late reports are ignored.
    unsigned playing_ = 0;
    int remaining_ = 0;
};

}  // namespace VornExtension::Animation
