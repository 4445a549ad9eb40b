#pragma once
#include "engine/tween/Tween.h"
#include "extension/animation/GraphicAnim.h"
#include "extension/animation/ScaleConfigs.h"

namespace VornExtension::Animation {

// Scales its transform between the local scales of the two states, after delayPlay; without mustWait it
// reports its end as it starts, so the screen does not wait for it.
class GraphicScale : public GraphicAnim<ScaleConfigs> {
  public:
    static void RegisterType();

    GraphicScale() { hiddenConfigs.Scale = engine::Vector3(0.f); }

    const char* TypeName() const override { return "GraphicScale"; }

    engine::Tween doingTween;

    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;

  protected:
    void ApplyConfigs(const ScaleConfigs& configs) override;
};

}  // namespace VornExtension::Animation
