#pragma once
#include "engine/core/Component.h"

// A trigger volume that pushes the player along its forward direction while the player stays inside
// (wind), and with removePlayerGravity also holds the player's fall so that the push lifts it (a float
// zone). The push goes into the player's environment force, which fades by itself once outside.
class EnvironmentForceP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "EnvironmentForceP"; }

    // Metres per second gained per second inside, along the zone's forward direction.
    float constForce = 0.f;
    // Cancels the player's vertical velocity in every physics step inside.
    bool removePlayerGravity = false;

    void OnTriggerStay(engine::Collider& other) override;
};
