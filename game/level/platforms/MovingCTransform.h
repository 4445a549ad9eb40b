#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// Moves, turns and jumps its object with tweens and gives the visual child a squash-and-stretch feel
// (a pop on arrival, a grow-in, a stretch through a jump). Items carry one as their mover and the monster
// flings food with it. Each kind of motion keeps one running tween, and a new request replaces it.
class MovingCTransform : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MovingCTransform"; }

    // The grow-in time of ScaleUp, in seconds (game time).
    static constexpr float timeScaleUp = 0.5f;

    // The visual child that is squashed and stretched; the scale effects do nothing without one.
    engine::Ref<engine::Transform> graphic;

    engine::Transform* Graphic() const { return graphic.Get(); }

    // From nothing to full size in timeScaleUp seconds.
    void ScaleUp();
    void ResetGraphicScale();
    // To Euler angles (degrees) in `time` seconds, the shortest way.
    void WorldRotate(const engine::Vector3& targetRotation, float time);
    void LocalRotate(const engine::Vector3& targetRotation, float time);
    // To a position in `time` seconds; on arrival `finish` runs, then the graphic pops.
    void WorldMove(const engine::Vector3& targetPosition, float time, std::function<void()> finish = {});
    void LocalMove(const engine::Vector3& targetPosition, float time, std::function<void()> finish = {});
    // A quick pop of the graphic: up to 1.2 and back to 1.
    void ImpressScale();
    void Scale(float scale, float time, std::function<void()> finish = {});
    void SetPosition(const engine::Vector3& position);
    void SetLocalPosition(const engine::Vector3& position);
    // One arc `force` units high to a local position in `time` seconds; on arrival `finish`, then the pop.
    void LocalJump(const engine::Vector3& targetPosition, float time, float force,
                   std::function<void()> finish = {});
    // One arc `force` units high to a world position in `time` seconds while the graphic stretches to 1.2
    // and back; on arrival `finish`.
    void Jump(const engine::Vector3& targetPosition, float time, float force,
              std::function<void()> finish = {});

    void OnDestroy() override;

    // The running tweens, for whoever needs to know whether the mover is busy.
    const engine::Tween& MovingTween() const { return movingTween; }
    const engine::Tween& ScaleTween() const { return scaleTween; }
    const engine::Tween& RotateTween() const { return rotateTween; }

  private:
    void StopMove();
    void StopScale();
    void StopRotate();
    // The completion of a move or a local jump: the caller's finish, then the pop.
    std::function<void()> ArriveThenImpress(std::function<void()> finish);

    engine::Tween movingTween;
    engine::Tween scaleTween;
    engine::Tween rotateTween;
};
