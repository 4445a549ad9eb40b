#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/player/triggers/PlayerTrigger.h"

namespace VornExtension {
class RecylableObject;
}

// A deadly volume: the player who enters it dies with the revive offer. It may report the contact to
// analytics, leave a pooled effect and vanish until the player is revived.
class Trap : public PlayerTrigger {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Trap"; }

    // A pooled effect spawned on contact; none when unset.
    engine::Ref<VornExtension::RecylableObject> effect;
    // The effect appears where the player stands instead of at the trap.
    bool spawnEffectAtPlayer = false;
    // The trap's object switches off once it has struck, and back on when the player is revived.
    bool disapearAfterAffect = false;
    // Sends "trigger_trap" on contact.
    bool trackEvent = false;
    // The "location" of the analytics event.
    std::string stringEventName;

    void Start() override;
    // The report, the effect and the vanishing happen whether the player dies or is shielded.
    void OnPlayerEnter(PlayerP& player) override;

  private:
    void OnPlayerRevive();

    engine::Subscription revived;
};
