#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/items/InteractableObject.h"

// A door that swings open away from the side the player stands on. Closed, its local rotation is zero; its
// object is the hinge and the leaf runs from it along local −x (with reverseAngle, along +x).
class Door : public InteractableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Door"; }

    // Seconds of the swing (game time).
    float openTime = 0.5f;
    // Swings the other way round.
    bool reverseAngle = false;
    // Degrees of the swing.
    float angle = 90.f;

    // The local Euler angles that turn the door away from `agentPosition` (a world point): in front of
    // the door (local z above 0) the other way than behind it.
    engine::Vector3 GetOpenAngle(const engine::Vector3& agentPosition) const;

    std::vector<engine::FieldProblem> ContentProblems() const override;

  protected:
    void BeInteract(PlayerP& player) override;
    void Init(bool startState) override;

  private:
    engine::Tween swing;
};
