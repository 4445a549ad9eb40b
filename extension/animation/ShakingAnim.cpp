/*
 * Runs an endless shake tween around a rest position that Awake records and Stop restores.
 */
#include "extension/animation/ShakingAnim.h"

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace VornExtension::Animation {

namespace {
constexpr int kVibrato = 10;
constexpr float kRandomness = 90.f;
}  // namespace

void ShakingAnim::Awake() {
    // Has to be read before the first Play, since Play goes through Stop, which writes
    // rootPosition to the transform.
    rootPosition = transform().LocalPosition();
}

void ShakingAnim::Play() {
    // Each shake returns to where it began, so a new one starts from the rest position.
    Stop();
    shake_ = engine::Tweens::ShakeLocalPosition(transform(), timeDo, strength, kVibrato, kRandomness, true)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1);
}

void ShakingAnim::Stop() {
    shake_.Kill();
    shake_ = engine::Tween();
    // The kill leaves the object at whatever offset the shake had reached; this takes it out.
    transform().SetLocalPosition(rootPosition);
}

void ShakingAnim::RegisterType() {
    engine::TypeRegistry::Component<ShakingAnim>("ShakingAnim")
        .Base<LoopingAnim>()
        .Field("timeDo", &ShakingAnim::timeDo)
        .Field("strength", &ShakingAnim::strength);
}

}  // namespace VornExtension::Animation
