#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}
class PlayerP;

// Base of hazards that watch their own trigger volume for the player, without the player's trigger
// manager: only entering is reported, never staying or leaving.
class PlayerTrigger : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "PlayerTrigger"; }

    // The collider on the same object, looked up when the component is created.
    engine::Ref<engine::Collider> mainCollider;

    // Hazards that have their own Awake call this one first.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // A collider tagged "Player" that carries the PlayerP came into the volume.
    virtual void OnPlayerEnter(PlayerP& player) = 0;
};
