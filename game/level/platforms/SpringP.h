#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/movement/IGroundObject.h"

namespace VornExtension::Animation {
class SpringAnimation;
}

// A spring pad: standing on it launches the player upward with a bounce of the pad and a sound. The
// contact never counts as ground, so the jump count is left as it was.
class SpringP : public engine::Component, public IGroundObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SpringP"; }

    // The launch speed handed to the player, metres per second upward.
    float force = 10.f;
    // The pad's bounce; without one the spring only launches and sounds.
    engine::Ref<VornExtension::Animation::SpringAnimation> anim;

    void OnPlayerLanded(PlayerP& player) override;
    bool IsSkipPlayerLanded(PlayerP& player) override;

    void Start() override;
};
