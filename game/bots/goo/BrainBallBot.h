#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/player/triggers/PlayerTrigger.h"

namespace VornExtension {
class RecylableObject;
}

// A floating ball in a goo's lair: touching it knocks the player back, pops it and raises the player's
// OnTrigger, the alarm that lets a sleeping goo hunt. It comes back on every revival of the player.
class BrainBallBot : public PlayerTrigger {
  public:
    static void RegisterType();

    // Real seconds between the touch and the ball's vanishing.
    static constexpr float VanishDelay = 0.3f;

    const char* TypeName() const override { return "BrainBallBot"; }

    // A pooled effect spawned where the ball pops; none when unset.
    engine::Ref<VornExtension::RecylableObject> exploreEffect;
    // Strength of the knock-back: the push is constForce × frame seconds, backwards from the player's facing.
    float constForce = 400.f;
    // Stops the player's rise or fall too, so the push reads as a shove in mid-air.
    bool removePlayerGravity = false;

    // Pops the ball against `character`: the effect, the push and the vanishing after VanishDelay.
    void Explode(PlayerP& character);
    // Shows the ball again.
    void Revive();

    void OnEnable() override;
    void OnDestroy() override;
    void OnPlayerEnter(PlayerP& player) override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Subscription revived;
    bool subscribed = false;
    engine::Tween vanish;
};
