#pragma once
#include "engine/anim/IKEffector.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CharacterRig;

// Hand inverse kinematics over a CharacterRig: after the rig has posed the body, each hand with a
// weighted effector is moved towards it by a two-bone solve of its arm (elbows bend backwards) and
// turned towards the effector's rotation.
class FullBodyIK : public Component {
  public:
    static void RegisterType();

    Ref<CharacterRig> rig;  // empty: the CharacterRig on this object
    IKEffector leftHandEffector;
    IKEffector rightHandEffector;

    ~FullBodyIK() override;

    const char* TypeName() const override { return "FullBodyIK"; }

    // Moves the hands; the animation system calls it every frame after the rigs.
    void Solve();

    void OnEnable() override;
    void OnDisable() override;

  private:
    CharacterRig* FindRig();
};

}  // namespace engine
