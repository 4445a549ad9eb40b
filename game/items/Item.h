#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "extension/RecylableObject.h"
#include "game/items/TransformConfigs.h"

namespace engine {
class Transform;
}
class ItemData;
class MovingCTransform;

// A small pooled object the character carries in its hand, drops and collects (a key, an apple, a torch).
class Item : public VornExtension::RecylableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Item"; }

    // The catalogue entry this object shows.
    std::shared_ptr<ItemData> Data;
    // Moves and flings the item (into the monster's mouth) with a squash-and-stretch feel; may be absent.
    engine::Ref<MovingCTransform> Mover;
    // The pose when lying in the world or placed on an anchor, and the pose in the hand.
    TransformConfigs freeConfig;
    TransformConfigs holdConfig;

    // Under the hand anchor, in the hold pose.
    void BeHold(engine::Transform& anchorParent);
    // Under the gameplay manager at `position` offset by the free pose, turned to its angles.
    void Free(const engine::Vector3& position);
    // Under `anchor`, in the free pose.
    void Free(engine::Transform& anchor);

  private:
    static void Apply(engine::Transform& transform, const TransformConfigs& pose);
};
