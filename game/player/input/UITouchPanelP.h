#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

// The look panel: a transparent area behind the controls that follows one finger from its press to its
// release and reports each movement in screen pixels. The first movement of a press is swallowed so that
// a touch that lands far from the last one does not swing the view.
class UITouchPanelP : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
  public:
    static void RegisterType();

    // Seconds of real time a disabled panel keeps its touch (a screen swap that shows it again at once).
    static constexpr float DisableRelease = 0.1f;

    const char* TypeName() const override { return "UITouchPanelP"; }

    // The finger's movement since its last report, in screen pixels.
    static engine::StaticEvent<engine::Vector2> OnChangeInput;

    bool isTouched = false;
    // Screen pixels, z = 0.
    engine::Vector3 lastTouchPosition{0.f};
    // The next movement only starts the tracking.
    bool resetTouch = false;
    int touchedFingerID = 0;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Tween releaseLater;
};
