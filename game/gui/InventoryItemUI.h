#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/RecylableObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace VornExtension::Animation {
class SpringAnimation;
}
class ItemData;

// One carried item on the heads-up strip: its picture and count; pressing it puts the item in the
// character's hand. Pooled, so items coming and going make no new objects.
class InventoryItemUI : public VornExtension::RecylableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "InventoryItemUI"; }

    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Text> quantityText;
    // The item's name, for items without a picture.
    engine::Ref<engine::Text> nameText;
    // Bounces when a collected item's icon lands.
    engine::Ref<VornExtension::Animation::SpringAnimation> springAnim;
    // The button on the same object, found when the entry wakes.
    engine::Ref<engine::Button> button;

    // The item shown; data assets live for the whole run.
    ItemData* Data() const { return data; }
    // Shows the item's picture and name; the count is written with SetQuantity.
    void SetUp(ItemData* item);
    void SetQuantity(int quantity);
    // The character holds the item.
    void OnClick();

    void Awake() override;

  private:
    ItemData* data = nullptr;
    engine::Subscription click;
};
