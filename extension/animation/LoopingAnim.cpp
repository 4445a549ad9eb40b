/*
 * Starts a motion from one engine callback or the other, chosen by two flags.
 */
#include "extension/animation/LoopingAnim.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void LoopingAnim::Start() {
    if (autoPlay && !startInEnable) Play();
}

void LoopingAnim::OnEnable() {
    // autoPlay is not asked here, so startInEnable plays even with it off.
    if (startInEnable) Play();
}

void LoopingAnim::RegisterType() {
    engine::TypeRegistry::Component<LoopingAnim>("LoopingAnim")
        .Field("autoPlay", &LoopingAnim::autoPlay)
        .Field("startInEnable", &LoopingAnim::startInEnable);
}

}  // namespace VornExtension::Animation
