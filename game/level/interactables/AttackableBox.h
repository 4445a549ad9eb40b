#pragma once
#include "game/items/InteractableObject.h"

// A box the player smashes: used, it is gone, and with a saved flag it stays gone on later visits.
class AttackableBox : public InteractableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AttackableBox"; }

  protected:
    void BeInteract(PlayerP& player) override;
    void Init(bool startState) override;
};
