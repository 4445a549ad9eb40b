#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/items/InteractableObject.h"

namespace engine {
class Transform;
}
class Toggler;

// A button the player presses to open parts of the level. It opens all its togglers; when they have all
// finished it may close them again after a wait, and it may close them when the player is revived. With a
// saved flag (`data`) a press is remembered: the button starts pressed and its parts open on later launches.
class MapButton : public InteractableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MapButton"; }

    // Close the togglers timeWaitClose seconds after they have all opened.
    bool autoClose = false;
    // Seconds of real time between the end of the opening and the closing.
    float timeWaitClose = 1.f;
    // Close the togglers at once and make the button pressable again when the player is revived.
    bool closeWhenPlayerRevive = false;
    // Authored for the level designer; the game does not read it.
    engine::Ref<engine::Transform> objectParent;
    // The level parts the button drives.
    std::vector<engine::Ref<Toggler>> outsideToggles;
    // The button's own moving parts (its cap).
    std::vector<engine::Ref<Toggler>> insideToggles;

    // Entries of both lists.
    int TotalToggle() const;
    // The outside togglers in list order, then the inside ones; empty entries left out.
    std::vector<Toggler*> AllToggles() const;

    // A pressed button (isOn) cannot be pressed: its mainCollider is off.
    void SetState(bool isOn);
    // Every toggler jumps to the state.
    void SetObjectState(bool isOpen);
    // Opens every toggler; FinishTurnOn follows once they have all finished opening.
    void TurnOnObjects();
    // With autoClose, the button is released and the togglers close after timeWaitClose (real time).
    void FinishTurnOn();
    // With closeWhenPlayerRevive, the togglers close at once and the button can be pressed again.
    void OnPlayerRevive();

    // The problems of the authored values that keep the button from working as authored, each naming the
    // field and what to do; empty when it can play.
    std::vector<engine::FieldProblem> ContentProblems() const override;

    void OnDestroy() override;

  protected:
    void BeInteract(PlayerP& player) override;
    void Init(bool startState) override;

  private:
    // Drops what a press is still waiting for: the togglers' remaining openings and the pending close.
    void ForgetPress();

    engine::Subscription reviveSubscription_;
    // Counts the openings of the latest press only; an older press's late finishes are ignored.
    int pressNumber_ = 0;
    int openedCount_ = 0;
    int openingCount_ = 0;
};
