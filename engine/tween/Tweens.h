#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Object;
class Transform;

// Makes tweens and acts on groups of them. Durations are seconds (or speeds, after SetSpeedBased).
// A tween starts at its first update, which comes in the frame's tween phase (the fixed step for
// physics tweens); a tween made during a tween update starts at the next one. Start values are read
// from the target at that first update, after any delay. Until changed, a tween plays once, eases
// OutQuad, runs on game time and kills itself when it completes.
class Tweens {
  public:
    // Any value through a getter and a setter; rotations turn the shortest way.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration);
    static Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                    Quaternion end, float duration);
    // A number from `from` to `to`, handed to `onValue` at every update (counters, fills, labels).
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    // The alpha of a colour read and written whole (renderers, images, canvas colours).
    static Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                      float duration);
    // Types `text` into a label from empty; with `richText`, markup tags appear whole and take no time.
    static Tween Text(std::function<void(const std::string&)> setter, std::string text, float duration,
                      bool richText = true);

    // Transforms: world or local position, one axis of it, rotation (to Euler degrees or a rotation,
    // the shortest way), scale. Each is tied to the transform (SetTarget).
    static Tween Move(Transform& transform, Vector3 position, float duration);
    static Tween LocalMove(Transform& transform, Vector3 position, float duration);
    static Tween MoveX(Transform& transform, float x, float duration);
    static Tween MoveY(Transform& transform, float y, float duration);
    static Tween MoveZ(Transform& transform, float z, float duration);
    static Tween LocalMoveX(Transform& transform, float x, float duration);
    static Tween LocalMoveY(Transform& transform, float y, float duration);
    static Tween LocalMoveZ(Transform& transform, float z, float duration);
    static Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration);
    static Tween Rotate(Transform& transform, Quaternion rotation, float duration);
    static Tween LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration);
    static Tween LocalRotate(Transform& transform, Quaternion rotation, float duration);
    // Adds Euler degrees in the transform's own axes without any shortcut (360 spins once round).
    static Tween LocalSpin(Transform& transform, Vector3 eulerDegrees, float duration);
    static Tween Scale(Transform& transform, Vector3 scale, float duration);
    static Tween Scale(Transform& transform, float scale, float duration);

    // Jumps to `position` in `jumps` arcs, each `power` units high (world up), over `duration` in all.
    static Tween Jump(Transform& transform, Vector3 position, float power, int jumps, float duration);
    static Tween LocalJump(Transform& transform, Vector3 position, float power, int jumps, float duration);
    static Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 position,
                      float power, int jumps, float duration);

    // Moves through `points` along straight segments at a constant speed. The path starts where the
    // target stands (waypoint 0) unless it already stands on the first point; see OnWaypointChange.
    static Tween Path(Transform& transform, std::vector<Vector3> points, float duration);
    static Tween LocalPath(Transform& transform, std::vector<Vector3> points, float duration);
    static Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      std::vector<Vector3> points, float duration);

    // Shakes the local position around where it stands and brings it back: `vibrato` shakes per second
    // of up to `strength` units, each turned up to `randomness` degrees from the reverse of the last;
    // eases Linear unless told otherwise.
    static Tween ShakeLocalPosition(Transform& transform, float duration, float strength, int vibrato = 10,
                                    float randomness = 90, bool fadeOut = true);

    // Calls `callback` once `seconds` have passed, on real time when `ignoreTimeScale`, else game time.
    // The callback is the tween's OnComplete: setting another OnComplete replaces it.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale);

    // An empty sequence to fill with Append, Join and Insert.
    static engine::Sequence Sequence();

    // Kills every tween with `id` (after completing it, with `complete`); returns how many.
    static int Kill(const TweenId& id, bool complete = false);
    static int Complete(const TweenId& id);
    // Every tween tied to `target` (SetTarget, or the transform of a transform tween).
    static int KillTarget(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    // Tweens alive (playing, paused or complete and kept), sequences counting as one.
    static int ActiveCount();
    // Whether a tween with `id` is running or paused (not complete).
    static bool IsTweening(const TweenId& id);
};

}  // namespace engine
