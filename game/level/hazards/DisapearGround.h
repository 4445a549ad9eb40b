#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/movement/IGroundObject.h"

namespace VornExtension {
class RecylableObject;
}

// A floor that vanishes for good under the first step, leaving a pooled effect where it was. The step
// that makes it vanish never holds the player.
class DisapearGround : public engine::Component, public IGroundObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "DisapearGround"; }

    // Spawned from the pool where the floor was; none when unset.
    engine::Ref<VornExtension::RecylableObject> disapearEffect;

    void OnPlayerLanded(PlayerP& player) override;
    bool IsSkipPlayerLanded(PlayerP&) override { return true; }
};
