#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine
namespace VornExtension::Animation {
class SpringAnimation;
}
class ItemData;

// The picture of an item standing in the world, with a tick that bounces in when the item is ticked off
// (the monster shows the food it wants this way).
class ItemIcon : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ItemIcon"; }

    engine::Ref<engine::SpriteRenderer> avatarRender;
    // The tick mark.
    engine::Ref<engine::GameObject> check;
    // The tick's bounce.
    engine::Ref<VornExtension::Animation::SpringAnimation> checkSpring;

    const std::shared_ptr<ItemData>& Data() const { return data; }
    // Keeps the item and shows its Avatar sprite (none when it has none).
    void SetData(std::shared_ptr<ItemData> item);
    void ToggleCheck(bool shown);
    void CheckAnimation();
    // The bounce, with the tick shown.
    void Check();

  private:
    std::shared_ptr<ItemData> data;
};
