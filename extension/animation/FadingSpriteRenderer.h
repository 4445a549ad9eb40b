#pragma once
#include "engine/core/Ref.h"
#include "extension/animation/LoopingAnim.h"

namespace engine {
class SpriteRenderer;
}

namespace VornExtension::Animation {

// Blinks a sprite: its alpha rises from `fade` to `fadeFull` and falls back, `loop` times, on real time.
class FadingSpriteRenderer : public LoopingAnim {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "FadingSpriteRenderer"; }

    engine::Ref<engine::SpriteRenderer> mainSR;
    // Seconds (real time) of the rise and of the fall.
    float timeDo = 1.f;
    float timeDo2 = 1.f;
    // Alpha at the top of a blink, and at its bottom.
    float fadeFull = 1.f;
    float fade = 0.5f;
    // Blinks; -1 for ever.
    int loop = -1;

    void Play() override;
    // Stops blinking with the sprite at fadeFull.
    void Stop() override;

  private:
    void SetAlpha(float alpha);
};

}  // namespace VornExtension::Animation
