#pragma once
#include "engine/anim/GroundProbe.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CharacterRig;

// Keeps a CharacterRig's feet on the ground under them, after the rig and the hand IK have posed the
// body: each foot probes straight down; a foot above lower ground lowers the hips (and so the body) to
// it, a foot below higher ground is lifted by bending its leg (knees bend forwards). Feet over nothing
// keep their pose. The probe is a ray cast the game wires in, so this module needs no physics.
class FootGrounding : public Component {
  public:
    static void RegisterType();

    Ref<CharacterRig> rig;     // empty: the CharacterRig on this object
    int layerMask = -1;        // layers of the ground (all by default)
    float maxStep = 0.4f;      // metres a foot may be lifted, or the hips lowered, to meet the ground
    float footHeight = 0.05f;  // metres from a foot bone down to its sole
    float weight = 1.f;        // 0 leaves the feet as posed, 1 puts them on the ground
    bool alignFeet = true;     // turn the feet to the slope under them

    ~FootGrounding() override;

    const char* TypeName() const override { return "FootGrounding"; }

    // The probe of every FootGrounding without one of its own (the physics ray cast). Cleared when the
    // engine shuts down.
    static void SetDefaultProbe(GroundProbe probe);
    // A probe for this component only; an empty one falls back to the default.
    void SetProbe(GroundProbe probe) { probe_ = std::move(probe); }

    // Grounds the feet; the animation system calls it every frame after the hand IK.
    void Solve();

    void OnEnable() override;
    void OnDisable() override;

  private:
    CharacterRig* FindRig();

    GroundProbe probe_;
};

}  // namespace engine
