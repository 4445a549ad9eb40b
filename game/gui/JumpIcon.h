#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "extension/RecylableObject.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// One icon that flies to a counter (a coin to the coin bar); pooled, so a stream of coins makes no new
// objects once the first few have flown.
class JumpIcon : public VornExtension::RecylableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "JumpIcon"; }

    engine::Ref<engine::Image> iconImage;

    // Shows `sprite` (sized to it with `setNative`); without a sprite the icon keeps its authored look.
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite, bool setNative);
};
