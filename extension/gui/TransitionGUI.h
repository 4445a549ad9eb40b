#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "extension/Singleton.h"

namespace engine {
class Image;
}

namespace VornExtension::GUI {

// A full-screen curtain that closes over the view, waits, and opens again, on real time: what has to
// change unseen (a scene swap) runs while it is closed.
class TransitionGUI : public Singleton<TransitionGUI> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TransitionGUI"; }

    // Seconds of real time: the curtain closes over timeOpen, stays closed timeWait, then opens over
    // timeOpen and the transition ends timeClose after it began to open.
    float timeOpen = 0.5f;
    float timeWait = 0.3f;
    float timeClose = 0.5f;
    engine::Ref<engine::Image> curtain;
    bool IsShowing = false;

    // Stops a running transition and starts anew: `onEndClose` runs once the curtain is closed,
    // `onStartOpen` as it begins to open, `finish` once it is gone.
    void ShowTransition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                        std::function<void()> finish);

    void Start() override;

  private:
    engine::Routine Transition(std::function<void()> onEndClose, std::function<void()> onStartOpen,
                               std::function<void()> finish);
    void FadeCurtain(float alpha);

    engine::RoutineHandle running_;
    engine::Tween fade_;
};

}  // namespace VornExtension::GUI
