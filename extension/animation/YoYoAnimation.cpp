/*
 * A single endless routine drives two reusable tweens, one per direction. Play fixes the two end
 * points from the current position and hands them to Bob, which alternates Stroke and Wait; both
 * return a condition that the routine waits on. Stop ends the tweens and the routine but leaves
 * the object where it is.
 */
#include "extension/animation/YoYoAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/GizmosExtension.h"

namespace VornExtension::Animation {

std::array<engine::Vector3, 2> YoYoAnimation::GetMovePath() const {
    const engine::Vector3 p = transform().LocalPosition();
    engine::Vector3 step{0.f};
    step[static_cast<int>(axis)] = distance;
    engine::Vector3 a = p, b = p + step;
    // From 0 with distance 0.1, Center gives -0.05 to 0.05, Negative -0.1 to 0, and otherwise it
    // is 0 to 0.1.
    if (pivot == AnimPivot::Center) {
        a = p - step * 0.5f;
        b = p + step * 0.5f;
    } else if (pivot == AnimPivot::Negative) {
        a = p - step;
        b = p;
    }
    // Just the play order changes; the two points stay the same.
    if (reverse) return {b, a};
    return {a, b};
}

void YoYoAnimation::DrawGizmos() const {
    const engine::Transform* parent = transform().Parent();
    if (!parent) return;
    for (const engine::Vector3& point : GetMovePath())
        GizmosExtension::DrawSphere(parent->TransformPoint(point), gizmosSize, engine::Color(), false);
}

void YoYoAnimation::Play() {
    // One bobbing at a time: a second routine would fight the first over the position.
    Stop();
    // The path is worked out once and Bob keeps its own copy, so the moving object does not shift
    // its end points.
    routine_ = StartRoutine(Bob(GetMovePath()));
}

void YoYoAnimation::Stop() {
    KillStrokes();
    playingTween = engine::Tween();
    StopRoutine(routine_);
}

void YoYoAnimation::KillStrokes() {
    playingTween.Kill();
    // Completed strokes are kept for reuse, so the idle one has to be killed too; the next Play
    // then builds both for its own path.
    for (engine::Tween& stroke : strokes_)
        stroke.Kill();
}

engine::Routine YoYoAnimation::Bob(std::array<engine::Vector3, 2> path) {
    // The start may lie away from the current position (Center, Negative or reverse), and the
    // object jumps there before the delay.
    transform().SetLocalPosition(path[0]);
    // Flat, without nested routines, so that stopping this routine stops every wait of it.
    co_await Wait(timeDelay);
    while (true) {
        co_await Stroke(path, 1);
        if (useStay) co_await Wait(timeStay1);
        co_await Stroke(path, 0);
        if (useStay) co_await Wait(timeStay2);
    }
}

engine::WaitWhile YoYoAnimation::Stroke(const std::array<engine::Vector3, 2>& path, int end) {
    engine::Tween& stroke = strokes_[static_cast<size_t>(end)];
    if (stroke) {
        // From the other end, where the last stroke left the object.
        stroke.Restart();
    } else {
        // Auto-kill is off because a completed tween must live on to be restarted.
        stroke = engine::Tweens::LocalMove(transform(), path[static_cast<size_t>(end)], timeDo)
                     .SetEase(ease)
                     .SetUpdate(alwayUpdate)
                     .SetAutoKill(false);
    }
    playingTween = stroke;
    // A killed stroke also ends the wait, since it no longer tests true.
    return {[&stroke] { return stroke && !stroke.IsComplete(); }};
}

engine::WaitUntil YoYoAnimation::Wait(float seconds) const {
    const bool real = alwayUpdate;
    auto now = [real] { return real ? engine::Time::RealTime() : engine::Time::GameTime(); };
    // The deadline is fixed when the wait is made; 0 seconds is over at the first check.
    return {[now, until = now() + seconds] { return now() >= until; }};
}

void YoYoAnimation::RegisterType() {
    engine::TypeRegistry::Component<YoYoAnimation>("YoYoAnimation")
        .Base<LoopingAnim>()
        .Field("reverse", &YoYoAnimation::reverse)
        .Field("distance", &YoYoAnimation::distance)
        .Field("timeDo", &YoYoAnimation::timeDo)
        .Field("timeDelay", &YoYoAnimation::timeDelay)
        .Field("useStay", &YoYoAnimation::useStay)
        .Field("timeStay1", &YoYoAnimation::timeStay1)
        .Field("timeStay2", &YoYoAnimation::timeStay2)
        .Field("gizmosSize", &YoYoAnimation::gizmosSize)
        .Field("ease", &YoYoAnimation::ease)
        .Field("axis", &YoYoAnimation::axis)
        .Field("pivot", &YoYoAnimation::pivot)
        .Field("loopType", &YoYoAnimation::loopType)
        .Field("alwayUpdate", &YoYoAnimation::alwayUpdate);
}

}  // namespace VornExtension::Animation
