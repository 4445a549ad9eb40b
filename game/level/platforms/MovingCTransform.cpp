/*
 * Drives position, rotation and visual scale through three separate tween handles, so a move, a
 * turn and a scale effect can run side by side. Moves and turns act on the component's own
 * transform, while scaling acts on the graphic child. Starting a motion first kills the tween of
 * the same kind, then stores the new one in its handle. The kinds meet on completion: a finished
 * move or local jump starts the pop, which takes over from whatever scale effect is running.
 */
#include "game/level/platforms/MovingCTransform.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float impressScale = 1.2f;
constexpr float impressUpTime = 0.1f;
constexpr float impressDownTime = 0.2f;

}  // namespace

void MovingCTransform::ScaleUp() {
    StopScale();
    engine::Transform* body = Graphic();
    if (!body) return;
    // The tween is given only its end value, so the start at zero has to be set here; without it a
    // graphic already at full size would show no growth.
    body->SetLocalScale(engine::Vector3{0.f});
    scaleTween = engine::Tweens::Scale(*body, 1.f, timeScaleUp);
}

void MovingCTransform::ResetGraphicScale() {
    if (engine::Transform* body = Graphic()) body->SetLocalScale(engine::Vector3{1.f});
}

void MovingCTransform::WorldRotate(const engine::Vector3& targetRotation, float time) {
    StopRotate();
    rotateTween = engine::Tweens::Rotate(transform(), targetRotation, time).SetEase(engine::Ease::Linear);
}

void MovingCTransform::LocalRotate(const engine::Vector3& targetRotation, float time) {
    StopRotate();
    rotateTween =
        engine::Tweens::LocalRotate(transform(), targetRotation, time).SetEase(engine::Ease::Linear);
}

void MovingCTransform::WorldMove(const engine::Vector3& targetPosition, float time,
                                 std::function<void()> finish) {
    StopMove();
    movingTween = engine::Tweens::Move(transform(), targetPosition, time)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete(ArriveThenImpress(std::move(finish)));
}

void MovingCTransform::LocalMove(const engine::Vector3& targetPosition, float time,
                                 std::function<void()> finish) {
    StopMove();
    movingTween = engine::Tweens::LocalMove(transform(), targetPosition, time)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete(ArriveThenImpress(std::move(finish)));
}

void MovingCTransform::ImpressScale() {
    StopScale();
    engine::Transform* body = Graphic();
    if (!body) return;
    // The two steps run one after the other, 0.1 s up to 1.2 and 0.2 s back, so the pop lasts 0.3
    // s. Both end values are absolute, so a pop that cuts into another scale effect still settles
    // at 1.
    scaleTween =
        engine::Tweens::Sequence()
            .Append(
                engine::Tweens::Scale(*body, impressScale, impressUpTime).SetEase(engine::Ease::InOutSine))
            .Append(engine::Tweens::Scale(*body, 1.f, impressDownTime).SetEase(engine::Ease::InOutSine))
            .SetTarget(body);
}

void MovingCTransform::Scale(float scale, float time, std::function<void()> finish) {
    StopScale();
    engine::Transform* body = Graphic();
    if (!body) {
        // The caller waits on the finish to go on (a pickup that shrinks away), so it still comes.
        if (finish) finish();
        return;
    }
    // The callback is set even for an empty finish, which is the default argument, so it has to be
    // tested inside: calling an empty std::function throws.
    scaleTween = engine::Tweens::Scale(*body, scale, time).OnComplete([finish = std::move(finish)] {
        if (finish) finish();
    });
}

void MovingCTransform::SetPosition(const engine::Vector3& position) {
    // A move still running would write its own position over this one on its next step, so it is
    // ended first.
    StopMove();
    transform().SetPosition(position);
}

void MovingCTransform::SetLocalPosition(const engine::Vector3& position) {
    StopMove();
    transform().SetLocalPosition(position);
}

void MovingCTransform::LocalJump(const engine::Vector3& targetPosition, float time, float force,
                                 std::function<void()> finish) {
    StopMove();
    // The tween takes height, number of jumps and then duration, whereas this method takes time
    // before force; keep the order in mind when changing either call.
    movingTween = engine::Tweens::LocalJump(transform(), targetPosition, force, 1, time)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete(ArriveThenImpress(std::move(finish)));
}

void MovingCTransform::Jump(const engine::Vector3& targetPosition, float time, float force,
                            std::function<void()> finish) {
    StopMove();
    StopScale();
    if (engine::Transform* body = Graphic()) {
        // Half the flight goes to each step, so the graphic is back at 1 as the arc ends: a jump
        // of 0.8 s stretches for 0.4 s and shrinks for 0.4 s.
        const float half = time * 0.5f;
        scaleTween =
            engine::Tweens::Sequence()
                .Append(engine::Tweens::Scale(*body, impressScale, half).SetEase(engine::Ease::InOutSine))
                .Append(engine::Tweens::Scale(*body, 1.f, half).SetEase(engine::Ease::InOutSine))
                .SetTarget(body);
    }
    // Runs the caller's finish alone instead of ArriveThenImpress, since the stretch above already
    // shapes the landing and no pop follows.
    movingTween = engine::Tweens::Jump(transform(), targetPosition, force, 1, time)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([finish = std::move(finish)] {
                          if (finish) finish();
                      });
}

// The tweens write to this object and their completions capture this, so none may outlive the
// component.
void MovingCTransform::OnDestroy() {
    StopMove();
    StopScale();
    StopRotate();
}

void MovingCTransform::StopMove() {
    movingTween.Kill();
}

void MovingCTransform::StopScale() {
    scaleTween.Kill();
}

void MovingCTransform::StopRotate() {
    rotateTween.Kill();
}

// The pop is called on this component after finish returns, so finish must leave the component
// alive. The pop also replaces a scale effect that finish has started.
std::function<void()> MovingCTransform::ArriveThenImpress(std::function<void()> finish) {
    return [this, finish = std::move(finish)] {
        if (finish) finish();
        ImpressScale();
    };
}

void MovingCTransform::RegisterType() {
    engine::TypeRegistry::Component<MovingCTransform>("MovingCTransform")
        .Field("graphic", &MovingCTransform::graphic);
}
