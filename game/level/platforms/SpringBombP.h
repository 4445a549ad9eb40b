#pragma once
#include "engine/core/Subscription.h"
#include "game/level/platforms/SpringP.h"

namespace VornExtension {
class RecylableObject;
}

// A spring that launches the player once and blows up: a pooled explosion appears where it stood and the
// spring is gone until the player's next revival brings it back.
class SpringBombP : public SpringP {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SpringBombP"; }

    // The pooled explosion template spawned at the spring's position.
    engine::Ref<VornExtension::RecylableObject> exploreEffect;

    void OnPlayerLanded(PlayerP& player) override;

    // Keeps the authored bounce as it is and starts listening for revivals.
    void Start() override;

  private:
    void Rearm();

    engine::Subscription revived;
};
