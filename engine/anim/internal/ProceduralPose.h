#pragma once
#include "engine/anim/PoseKind.h"
#include "engine/anim/PoseStyle.h"
#include "engine/anim/RigPose.h"
#include "engine/anim/internal/PoseInput.h"

namespace engine {

// The poses of primitive character models, made from formulas instead of clips: a stride cycle whose
// phase is the state's normalised time, one-shot actions keyed over the state's length, and so on.
class ProceduralPose {
  public:
    // The pose of `kind` at `input`; `hipsHeight` is the hips' rest height above the model's origin
    // (metres), which the squash and the fall-over keep the feet and body on the ground by.
    static RigPose Evaluate(PoseKind kind, const PoseInput& input, const PoseStyle& style, float hipsHeight);
    // `from` at weight 0 to `to` at weight 1.
    static RigPose Blend(const RigPose& from, const RigPose& to, float weight);
};

}  // namespace engine
