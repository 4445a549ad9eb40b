#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "extension/animation/GraphicAnim.h"
#include "extension/animation/MoveConfigs.h"

namespace engine {
class RectTransform;
}

namespace VornExtension::Animation {

// Slides a rectangle between the anchored positions of the two states.
class GraphicMove : public GraphicAnim<MoveConfigs> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GraphicMove"; }

    // The rectangle moved; the one on this object when left empty.
    engine::Ref<engine::RectTransform> target;
    engine::Tween moveTween;

    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;

    void Awake() override;

  protected:
    void ApplyConfigs(const MoveConfigs& configs) override;
};

}  // namespace VornExtension::Animation
