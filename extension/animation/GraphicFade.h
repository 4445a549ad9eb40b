#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "extension/animation/GraphicAnim.h"
#include "extension/animation/GraphicFadeConfig.h"

namespace engine {
class CanvasGroup;
}

namespace VornExtension::Animation {

// Fades the canvas group of its object between the alphas of the two states.
class GraphicFade : public GraphicAnim<GraphicFadeConfig> {
  public:
    static void RegisterType();

    GraphicFade() { hiddenConfigs.Alpha = 0.f; }

    const char* TypeName() const override { return "GraphicFade"; }

    // The group faded; the one on this object when left empty.
    engine::Ref<engine::CanvasGroup> group;
    engine::Tween doingTween;

    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;

    void Awake() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  protected:
    void ApplyConfigs(const GraphicFadeConfig& configs) override;
};

}  // namespace VornExtension::Animation
