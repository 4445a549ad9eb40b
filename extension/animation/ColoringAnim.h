#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "extension/animation/LoopingAnim.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace VornExtension::Animation {

// Cycles the colour of the sprite renderer (or else the image) on its object through `colors` for ever,
// on the game clock.
class ColoringAnim : public LoopingAnim {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ColoringAnim"; }

    // Seconds toward each colour.
    float timeDo = 1.f;
    std::vector<engine::Color> colors;
    // Found on the object when created: the sprite renderer if there is one, else the image.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Image> image;
    // Authored; the colours change linearly.
    engine::Ease ease = engine::Ease::InOutSine;

    // The group of this animation's tweens: "ColoringAnim" and the instance id.
    std::string TweenGroup() const;

    void Awake() override;
    void Play() override;
    void Stop() override;

  private:
    engine::Routine Cycle();
    engine::Color GetColor() const;
    void SetColor(engine::Color color);

    engine::RoutineHandle routine_;
};

}  // namespace VornExtension::Animation
