#pragma once
#include "engine/core/Ref.h"
#include "game/data/HatSlot.h"
#include "game/data/ShopDataP.h"

namespace engine {
class GameObject;
}

// A hat or a pair of glasses worn by the character.
class HatDataP : public ShopDataP {
  public:
    static void RegisterType();

    HatSlot Slot = HatSlot::Hat;
    // The recyclable model template shown on the character.
    engine::Ref<engine::GameObject> ModelPrefab;
};
