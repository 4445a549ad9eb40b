#pragma once
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "extension/animation/AnimAxis.h"
#include "extension/animation/AnimPivot.h"
#include "extension/animation/LoopingAnim.h"

namespace VornExtension::Animation {

// Bobs between two points along one axis of the parent's space, from where the object stands when it
// starts playing, with an optional pause at each end.
class YoYoAnimation : public LoopingAnim {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "YoYoAnimation"; }

    // Start from the other end.
    bool reverse = false;
    // Units of one stroke.
    float distance = 0.1f;
    // Seconds of one stroke.
    float timeDo = 1.f;
    // Seconds before the first stroke.
    float timeDelay = 0.f;
    // Pause at each end: timeStay1 seconds at the far end, timeStay2 at the start end.
    bool useStay = false;
    float timeStay1 = 0.f;
    float timeStay2 = 0.f;
    // Size of the editor's markers of the two points.
    float gizmosSize = 0.1f;
    engine::Ease ease = engine::Ease::InOutSine;
    AnimAxis axis = AnimAxis::Y;
    AnimPivot pivot = AnimPivot::Positive;
    // Authored; the strokes always go back and forth.
    engine::LoopType loopType = engine::LoopType::Yoyo;
    // Strokes and waits on real time, so the bobbing goes on while the game is paused.
    bool alwayUpdate = true;
    // The stroke under way.
    engine::Tween playingTween;

    // The two local positions of the stroke from the current local position, in play order.
    std::array<engine::Vector3, 2> GetMovePath() const;

    // Records the two points as spheres of gizmosSize in the debug-shape list (GizmosExtension); only under
    // a parent, whose space the points are in.
    void DrawGizmos() const;

    // Stops a bobbing under way, then bobs from where the object stands.
    void Play() override;
    void Stop() override;

  private:
    engine::Routine Bob(std::array<engine::Vector3, 2> path);
    // Starts the stroke toward path[`end`] and waits for its end. Each of the two strokes is made once
    // per Play and restarted after, so that a bobbing object allocates nothing.
    engine::WaitWhile Stroke(const std::array<engine::Vector3, 2>& path, int end);
    // Waits on real time with alwayUpdate, else on the game clock.
    engine::WaitUntil Wait(float seconds) const;
    void KillStrokes();

    std::array<engine::Tween, 2> strokes_;
    engine::RoutineHandle routine_;
};

}  // namespace VornExtension::Animation
