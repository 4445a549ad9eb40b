#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A booster's time left on its button: whole seconds rounded up and a fill that empties, on game time. The
// booster's end is told by the booster manager, so the count does nothing when it reaches 0.
class CountDownGroupP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CountDownGroupP"; }

    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Text> timeText;

    // Counts `time` game seconds to 0, replacing a running count.
    void CountDown(float time);

  private:
    engine::Tween tween;
};
