#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine
class JumpIcon;

// Flies icons to a counter: each jumps up in an arc from where it was earned, then heads for the
// destination, which pulses as it lands. Later icons fly longer, so they land one after another. All of it
// on real time, so coins keep flying while the game is paused.
class GetPointBar : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GetPointBar"; }

    // Resource path of the icon template, loaded when the bar wakes unless one is authored.
    static constexpr const char* kIconTemplatePath = "Prefabs/JumpIcon";

    // What the icons fly to; they take its size.
    engine::Ref<engine::RectTransform> destination;
    std::shared_ptr<engine::Sprite> icon;
    // Height of the first arc, in canvas units.
    float jumpPower = 50.f;
    // How far (canvas units, in x and y) the arc may land from where an icon starts.
    float jumpRange = 100.f;
    engine::Ref<JumpIcon> iconTemplate;
    // Real seconds each icon flies longer than the one before it, and the first one's flight.
    float timeIncrease = 0.15f;
    float totalTimeRoot = 1.f;

    // Flies `quantities` icons from `position` (world space); `stepFinish` runs as each lands and `finish`
    // once all have (on the next frame when there are none).
    void Get(int quantities, engine::Vector3 position, std::function<void()> stepFinish = {},
             std::function<void()> finish = {});
    // Icons in flight.
    int Flying() const { return flying; }

    void Awake() override;

  private:
    engine::Routine Fly(int quantities, engine::Vector3 position, std::function<void()> stepFinish,
                        std::function<void()> finish);
    void Pulse();

    engine::Tween iconSeq;
    int flying = 0;
};
