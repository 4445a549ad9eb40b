#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace VornExtension::GUI {

// One star of the rating prompt: a tap tells its rank.
class RateStar : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RateStar"; }

    engine::Ref<engine::Image> starImage;
    // The button on the same object; found when the star wakes.
    engine::Ref<engine::Button> getButton;
    // 1-based rank in the prompt.
    int star = 0;
    std::function<void(int)> OnSelect;

    void Click();
    void SetStar(int rank) { star = rank; }
    // Shows the sprite at its native size.
    void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);

    // Hooked when it wakes rather than when it starts, so a tap in the frame the prompt opens counts.
    void Awake() override;

  private:
    engine::Subscription clicked_;
};

}  // namespace VornExtension::GUI
