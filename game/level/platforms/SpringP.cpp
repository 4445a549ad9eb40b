/*
 * Answers a landing by launching the player, then adds the bounce and the sound where they are
 * available. The launch comes first and depends on none of the rest, so a pad without animation,
 * configs or audio still works as a spring.
 */
#include "game/level/platforms/SpringP.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/animation/SpringAnimation.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/GameAudioConfigP.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/PlayerP.h"

void SpringP::Start() {
    // The bounce on the pad's own object, unless the designer pointed at another one.
    if (!anim)
        anim = engine::Ref<VornExtension::Animation::SpringAnimation>(
            gameObject().GetComponent<VornExtension::Animation::SpringAnimation>());
}

void SpringP::OnPlayerLanded(PlayerP& player) {
    player.SupperJump(force);
    if (anim) anim->Play({});
    const GameplayManagerP* gameplay = GameplayManagerP::Ins();
    // The sound is found through the gameplay manager's configs, and each link may be absent; the
    // landing is then silent.
    const GameConfigsP* configs = gameplay ? gameplay->Configs() : nullptr;
    if (!configs || !configs->Audio) return;
    if (auto* audio = VornExtension::Audio::AudioManager::Reach("SpringP.OnPlayerLanded"))
        audio->PlaySFX(configs->Audio->Spring);
}

bool SpringP::IsSkipPlayerLanded(PlayerP&) {
    // The same answer for every player, whatever its state.
    return true;
}

void SpringP::RegisterType() {
    engine::TypeRegistry::Component<SpringP>("SpringP")
        .Field("force", &SpringP::force)
        .Field("anim", &SpringP::anim);
}
