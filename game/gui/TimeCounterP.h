#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A seconds countdown on the HUD (the vehicle's time left): "{0}s" rounded up, the warning colour from 3
// seconds down, a fill that empties with the time. Runs on game time; hidden when not counting.
class TimeCounterP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TimeCounterP"; }

    // Seconds at or below which the label turns to the warning colour.
    static constexpr float kWarningSeconds = 3.f;

    engine::Ref<engine::Text> text;
    engine::Color warningColor{1.f, 0.25f, 0.2f, 1.f};
    engine::Ref<engine::Image> progressImage;

    // Shows the widget and counts `time` game seconds to 0, then hides it and runs `finish`. A running
    // count is replaced without its finish.
    void CountDown(float time, std::function<void()> finish);
    // Stops the count and hides the widget; its finish never runs.
    void StopCountDown();

  private:
    void Show(float value, float time);

    engine::Tween tween;
};
