#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/movement/IGroundObject.h"

namespace engine {
class GameObject;
}

// One pad of a chain: stepping on the lit pad switches its target off, darkens it and lights the next
// pad. A pad without a target or a next pad can never be lit, and nothing lights a pad again until the
// scene is loaded again (unless the chain leads back to it).
class DisableObjectGround : public engine::Component, public IGroundObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "DisableObjectGround"; }

    // Switched off when the lit pad is stepped on.
    engine::Ref<engine::GameObject> target;
    // Lit when this one is stepped on; the last pad of a chain may point back to the first.
    engine::Ref<DisableObjectGround> nextGround;
    // Shown exactly while the pad is lit.
    engine::Ref<engine::GameObject> effect;
    // Lit when the pad starts.
    bool defaultActive = false;

    bool IsActivated() const { return isActivated; }
    // Lights the pad (when it has a target and a next pad) or darkens it.
    void Active(bool active);

    void OnPlayerLanded(PlayerP& player) override;
    bool IsSkipPlayerLanded(PlayerP&) override { return false; }

    void Start() override;
    // A pad without a target or a next pad can never be lit, so the chain stops at it: the last pad of a
    // chain points back to the first.
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    bool isActivated = false;
};
