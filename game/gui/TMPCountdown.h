#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class TextMesh;
}

// A number counting down in the world (over a planted bomb), in whole seconds rounded up.
class TMPCountdown : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "TMPCountdown"; }

    engine::Ref<engine::TextMesh> timeText;

    // Counts `time` game seconds down to 0, then runs `finish`; a running count is dropped without its
    // finish.
    void CountDown(float time, std::function<void()> finish);

  private:
    engine::Tween tween;
};
