#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The jump counter: "x{0}" jumps left, shown only while double jump is on, and a cool-down ring that
// empties after each jump. The ring is for show; it never holds a jump back.
class JumpUI : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "JumpUI"; }

    engine::Ref<engine::Text> jumpText;
    // A radially filled image.
    engine::Ref<engine::Image> reloadImage;
    // Seconds of game time the ring takes to empty.
    float reloadTime = 0.5f;
    bool isReloading = false;

    // `count`: jumps made since the player last stood on the ground.
    void OnChangeJumpCount(int count);
    void OnJump();
    void Reload();

    void Start() override;

  private:
    engine::Subscription jumpCountChanged;
    engine::Subscription jumped;
    engine::Tween tween;
};
