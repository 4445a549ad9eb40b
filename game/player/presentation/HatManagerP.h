#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
namespace VornExtension {
class RecylableObject;
}
class HatDataP;

// Puts the worn hat's pooled model on the character, at the slot the hat names (head or eyes).
class HatManagerP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "HatManagerP"; }

    // By HatSlot.
    std::vector<engine::Ref<engine::Transform>> slots;

    // Returns the current hat model to its pool and shows `data`'s; null shows none.
    void ChangeHat(const HatDataP* data);
    VornExtension::RecylableObject* CurrentHat() const { return currentHat.Get(); }
    const HatDataP* CurrentData() const { return currentData; }

  private:
    engine::Ref<VornExtension::RecylableObject> currentHat;
    const HatDataP* currentData = nullptr;
};
