#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "extension/gui/BaseGUI.h"

namespace engine {
class Image;
}

// The launch screen: a bar that fills over the time the start-up app-open ad may take (plus a second),
// finishing in `endLoadTime` once that ad phase (and, with `waitFirebase`, the remote fetch) is over; then
// it waits for its extra condition (the first world), shows the banner and closes, which starts play. All
// on real time. Opened once per run; it is not reused.
class LoadingGUI : public VornExtension::GUI::BaseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "LoadingGUI"; }

    // A horizontally filled image, 0 to 1.
    engine::Ref<engine::Image> loadImage;
    // Real seconds of the final fill once nothing holds the bar back.
    float endLoadTime = 1.f;
    // Also wait for the remote-configuration fetch.
    bool waitFirebase = false;
    // The extra condition before closing, from SetWait.
    std::function<bool()> Wait;
    bool needWait = false;
    // The bar has reached its end.
    bool loadEnded = false;

    void Open() override;
    // The screen closes only once `wait` holds as well.
    LoadingGUI& SetWait(std::function<bool()> wait);
    void StartLoad();
    // Fills the bar from where it stands to `amount` over `time` real seconds, replacing a running fill.
    void Load(float time, float amount, std::function<void()> finish);
    // The app-open phase is over, and the fetch too when waited for.
    bool CheckEnd() const;
    // The long fill is complete.
    void WaitEndLoad();

  private:
    engine::Routine WatchEarlyEnd();
    engine::Routine CloseWhenReady();
    void EndLoad();

    engine::Tween loadTween;
};
