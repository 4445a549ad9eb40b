/*
 * Takes an object out of play, either with effect and sound through Break or quietly through
 * SetBreak. Both leave it inactive, and no flag records the break, so each call to Break spawns
 * the effect and plays the sound again.
 */
#include "game/level/hazards/BreakableObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "extension/audio/AudioManager.h"

void BreakableObject::Break() {
    gameObject().SetActive(false);
    if (const VornExtension::RecylableObject* source = effect.Get()) {
        const engine::Transform& point = effectPoint ? *effectPoint : transform();
        VornExtension::PoolObjects::Ins()->Spawn(*source, point.Position());
    }
    // Without a clip the audio manager is not even looked up; without a manager the break is
    // merely silent.
    if (!breakSound) return;
    if (auto* audio = VornExtension::Audio::AudioManager::Reach("BreakableObject.Break"))
        audio->PlaySFX(breakSound);
}

void BreakableObject::SetBreak() {
    gameObject().SetActive(false);
}

void BreakableObject::RegisterType() {
    engine::TypeRegistry::Component<BreakableObject>("BreakableObject")
        .Field("effect", &BreakableObject::effect)
        .Field("breakSound", &BreakableObject::breakSound)
        .Field("effectPoint", &BreakableObject::effectPoint);
}
