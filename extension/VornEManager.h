#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "extension/AutoInstantiateSingletonVorn.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace VornExtension {

namespace GUI {
class ClickTutorial;
}

// The library's own manager, made on first use: it keeps the pause counter that the pausing screens and
// tutorials share, so game time stands still while any of them is open, and shows the click tutorial.
class VornEManager : public AutoInstantiateSingletonVorn<VornEManager> {
  public:
    const char* TypeName() const override { return "VornEManager"; }

    // Pauses open now.
    int numPaused = 0;

    bool IsPaused() const { return numPaused > 0; }
    // Time scale 0 and one more pause.
    void Pause();
    // One pause fewer; the time scale is 1 again once none is left.
    void UnPause();

    // The last loaded click-tutorial template.
    engine::Ref<GUI::ClickTutorial> clickTutorialPrefab;
    // A click tutorial is on screen.
    bool isShowingClickTutorial = false;

    // Darkens `canvas` but for a hole over `button` and stops the game until the player presses it, then
    // runs `finish`. Ignored (and `finish` never runs) while another click tutorial is showing, or when the
    // template "Prefabs/ClickTutorial" cannot be had.
    void ShowClickTutorial(engine::Canvas& canvas, engine::Button& button, std::function<void()> finish);
    // The template at "Prefabs/ClickTutorial", loaded on every call; null (with an error) without one.
    GUI::ClickTutorial* GetClickTutorial();
};

}  // namespace VornExtension
