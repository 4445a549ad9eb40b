/*
 * Builds the plugin that suits each kind of tween and passes it to TweenManager, which owns the
 * tween; the caller gets back only a handle. Plugins reach the animated value through a
 * ValueAccess, made either from a Transform property or from a getter and setter. Transform
 * factories go through OnTransform, which also records the transform as the target, while getter
 * and setter factories go straight to Make and leave the target unset. Delayed calls and sequences
 * need no plugin. The group operations at the end forward to the manager.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Assert.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/internal/JumpPlugin.h"
#include "engine/tween/internal/PathPlugin.h"
#include "engine/tween/internal/RotationPlugin.h"
#include "engine/tween/internal/ShakePlugin.h"
#include "engine/tween/internal/SpinPlugin.h"
#include "engine/tween/internal/TextPlugin.h"
#include "engine/tween/internal/ValuePlugin.h"

namespace engine {

namespace {

using Kind = TweenSlot::Kind;

// Ownership of the plugin moves to the manager's slot here. The returned Tween only names that
// slot, so dropping it does not stop the tween.
Tween Make(std::unique_ptr<TweenPlugin> plugin, float duration) {
    return Tween(TweenManager::Create(Kind::Tweener, std::move(plugin), duration));
}

// T is deduced when the arguments already are std::function objects, as in the To overloads.
// Callers that pass lambdas must name it, as in MakeValue<float>, because deduction does not look
// through the conversion to std::function.
template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // The check has to come before the moves below, which may leave both functions empty.
    ENGINE_ASSERT(getter && setter, "a value tween is made without a getter or a setter");
    return Make(std::make_unique<ValuePlugin<T>>(ValueAccess<T>(std::move(getter), std::move(setter)), end),
                duration);
}

// Transform tweens stop by themselves when their transform's object is destroyed.
Tween OnTransform(Transform& transform, std::unique_ptr<TweenPlugin> plugin, float duration) {
    Tween tween = Make(std::move(plugin), duration);
    // The plugin reaches into the transform on each update, so the target is recorded before the
    // tween is handed out. Without it, the slot could not tell that the object is gone.
    tween.SetTarget(&transform);
    return tween;
}

// The flag picks the property for both reading and writing, so the start and end values of a tween
// are in the same space.
ValueAccess<Vector3> PositionAccess(Transform& transform, bool local) {
    return {transform, local ? TransformProperty::LocalPosition : TransformProperty::Position};
}

// Animates one component as a float tween. With the position at (1, 2, 3), axis 0 and value 5, the
// start is read as 1 and the last write gives (5, 2, 3). The axis indexes the vector directly, so
// it must be 0, 1 or 2.
Tween MoveAxis(Transform& transform, int axis, bool local, float value, float duration) {
    // The lambdas below capture this by value, because they outlive the call.
    const ValueAccess<Vector3> position = PositionAccess(transform, local);
    auto plugin = std::make_unique<ValuePlugin<float>>(
        ValueAccess<float>([position, axis] { return position.Get()[axis]; },
                           [position, axis](float v) {
                               // The whole position is read again on every write, so tweens on the
                               // other axes, or other code moving the object, keep their changes.
                               Vector3 p = position.Get();
                               p[axis] = v;
                               position.Set(p);
                           }),
        value);
    return OnTransform(transform, std::move(plugin), duration);
}

// Shared by the four rotate factories; Euler angles are already converted to a quaternion when
// they arrive here.
Tween RotateTransform(Transform& transform, bool local, Quaternion rotation, float duration) {
    const TransformProperty property = local ? TransformProperty::LocalRotation : TransformProperty::Rotation;
    return OnTransform(
        transform, std::make_unique<RotationPlugin>(ValueAccess<Quaternion>(transform, property), rotation),
        duration);
}

}  // namespace

// Like the overloads below, this keeps the functions inside the tween and first calls the getter
// when the tween starts. Whatever they capture must live as long as the tween, or be tied to it
// with a target by the caller.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
                 float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
    return MakeValue(std::move(getter), std::move(setter), end, duration);
}

// Rotations use RotationPlugin instead of ValuePlugin, so this overload bypasses MakeValue and
// repeats its check.
Tween Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                 float duration) {
    ENGINE_ASSERT(getter && setter, "a rotation tween is made without a getter or a setter");
    return Make(
        std::make_unique<RotationPlugin>(ValueAccess<Quaternion>(std::move(getter), std::move(setter)), end),
        duration);
}

// The getter is a constant, so the start does not depend on anything the setter wrote. If the
// tween is made relative, `to` counts as an offset: from 10 with `to` 5 ends at 15.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return MakeValue<float>([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                   float duration) {
    // The getter is copied into both lambdas, since one reads the starting alpha and the other
    // needs the current color for each write.
    auto get = [getter] { return getter().a; };
    // Only alpha is replaced in a freshly read color, so changes made to red, green and blue
    // during the fade survive.
    auto set = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return MakeValue<float>(std::move(get), std::move(set), alpha, duration);
}

// There is no getter, so only the setter is checked; the plugin is given nothing from which to
// read the text shown before.
Tween Tweens::Text(std::function<void(const std::string&)> setter, std::string text, float duration,
                   bool richText) {
    ENGINE_ASSERT(setter, "a text tween is made without a setter");
    return Make(std::make_unique<TextPlugin>(std::move(setter), std::move(text), richText), duration);
}

Tween Tweens::Move(Transform& transform, Vector3 position, float duration) {
    return OnTransform(transform,
                       std::make_unique<ValuePlugin<Vector3>>(PositionAccess(transform, false), position),
                       duration);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 position, float duration) {
    return OnTransform(transform,
                       std::make_unique<ValuePlugin<Vector3>>(PositionAccess(transform, true), position),
                       duration);
}

Tween Tweens::MoveX(Transform& transform, float x, float duration) {
    return MoveAxis(transform, 0, false, x, duration);
}
Tween Tweens::MoveY(Transform& transform, float y, float duration) {
    return MoveAxis(transform, 1, false, y, duration);
}
Tween Tweens::MoveZ(Transform& transform, float z, float duration) {
    return MoveAxis(transform, 2, false, z, duration);
}
Tween Tweens::LocalMoveX(Transform& transform, float x, float duration) {
    return MoveAxis(transform, 0, true, x, duration);
}
Tween Tweens::LocalMoveY(Transform& transform, float y, float duration) {
    return MoveAxis(transform, 1, true, y, duration);
}
Tween Tweens::LocalMoveZ(Transform& transform, float z, float duration) {
    return MoveAxis(transform, 2, true, z, duration);
}

// A quaternion holds an orientation and not a number of turns, so 370 degrees about one axis ends
// like 10 degrees. LocalSpin keeps the angles as given.
Tween Tweens::Rotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    return RotateTransform(transform, false, EulerToRotation(eulerDegrees), duration);
}
Tween Tweens::Rotate(Transform& transform, Quaternion rotation, float duration) {
    return RotateTransform(transform, false, rotation, duration);
}
Tween Tweens::LocalRotate(Transform& transform, Vector3 eulerDegrees, float duration) {
    return RotateTransform(transform, true, EulerToRotation(eulerDegrees), duration);
}
Tween Tweens::LocalRotate(Transform& transform, Quaternion rotation, float duration) {
    return RotateTransform(transform, true, rotation, duration);
}

// The degrees go to the plugin unconverted, so angles beyond a full turn are not lost on the way.
Tween Tweens::LocalSpin(Transform& transform, Vector3 eulerDegrees, float duration) {
    return OnTransform(
        transform,
        std::make_unique<SpinPlugin>(ValueAccess<Quaternion>(transform, TransformProperty::LocalRotation),
                                     eulerDegrees),
        duration);
}

Tween Tweens::Scale(Transform& transform, Vector3 scale, float duration) {
    return OnTransform(transform,
                       std::make_unique<ValuePlugin<Vector3>>(
                           ValueAccess<Vector3>(transform, TransformProperty::LocalScale), scale),
                       duration);
}

// The Vector3 argument selects the overload above, so this does not call itself.
Tween Tweens::Scale(Transform& transform, float scale, float duration) {
    return Scale(transform, Vector3(scale), duration);
}

Tween Tweens::Jump(Transform& transform, Vector3 position, float power, int jumps, float duration) {
    return OnTransform(transform,
                       std::make_unique<JumpPlugin>(PositionAccess(transform, false), position, power, jumps),
                       duration);
}

Tween Tweens::LocalJump(Transform& transform, Vector3 position, float power, int jumps, float duration) {
    return OnTransform(transform,
                       std::make_unique<JumpPlugin>(PositionAccess(transform, true), position, power, jumps),
                       duration);
}

// No target is set, unlike the Transform versions, so the tween does not stop when an object
// behind the functions is destroyed unless the caller sets one.
Tween Tweens::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 position,
                   float power, int jumps, float duration) {
    ENGINE_ASSERT(getter && setter, "a jump tween is made without a getter or a setter");
    return Make(std::make_unique<JumpPlugin>(ValueAccess<Vector3>(std::move(getter), std::move(setter)),
                                             position, power, jumps),
                duration);
}

// The points are moved into the plugin, which keeps its own list; later changes to the caller's
// vector have no effect on the path.
Tween Tweens::Path(Transform& transform, std::vector<Vector3> points, float duration) {
    return OnTransform(transform,
                       std::make_unique<PathPlugin>(PositionAccess(transform, false), std::move(points)),
                       duration);
}

Tween Tweens::LocalPath(Transform& transform, std::vector<Vector3> points, float duration) {
    return OnTransform(transform,
                       std::make_unique<PathPlugin>(PositionAccess(transform, true), std::move(points)),
                       duration);
}

Tween Tweens::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   std::vector<Vector3> points, float duration) {
    ENGINE_ASSERT(getter && setter, "a path tween is made without a getter or a setter");
    return Make(std::make_unique<PathPlugin>(ValueAccess<Vector3>(std::move(getter), std::move(setter)),
                                             std::move(points)),
                duration);
}

// The duration is given both to the plugin and to the tween, and the two must agree. Linear easing
// replaces the slot's default, so progress follows time: a quarter of the way through the
// duration, the plugin receives 0.25.
Tween Tweens::ShakeLocalPosition(Transform& transform, float duration, float strength, int vibrato,
                                 float randomness, bool fadeOut) {
    return OnTransform(transform,
                       std::make_unique<ShakePlugin>(PositionAccess(transform, true), duration, strength,
                                                     vibrato, randomness, fadeOut),
                       duration)
        .SetEase(Ease::Linear);
}

// An interval animates nothing and serves as a timer, with the callback run on completion. It has
// no target, so objects the callback uses must outlive the wait, or the caller must kill the tween
// or give it a target.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    Tween tween(TweenManager::Create(Kind::Interval, nullptr, seconds));
    // These settings reach the slot through the handle, so returning `tween` itself afterwards
    // loses nothing.
    tween.SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
    return tween;
}

// The return type is qualified because inside Tweens the plain name means this function. A
// sequence starts with zero duration and no plugin, as its content is placed on its timeline
// later.
engine::Sequence Tweens::Sequence() {
    return engine::Sequence(TweenManager::Create(Kind::Sequence, nullptr, 0));
}

int Tweens::Kill(const TweenId& id, bool complete) {
    return TweenManager::Kill(id, complete);
}

int Tweens::Complete(const TweenId& id) {
    return TweenManager::Complete(id);
}

// Finds tweens by the target recorded on them. Transform factories record the Transform itself,
// while tweens made from functions, delayed calls and sequences have none until SetTarget is
// called.
int Tweens::KillTarget(const Object* target, bool complete) {
    return TweenManager::KillTarget(target, complete);
}

void Tweens::KillAll(bool complete) {
    TweenManager::KillAll(complete);
}

int Tweens::ActiveCount() {
    return TweenManager::ActiveCount();
}

bool Tweens::IsTweening(const TweenId& id) {
    return TweenManager::IsTweening(id);
}

}  // namespace engine
