/*
 * Plays a scare when a collider tagged Player enters the trigger. The entry only sets checkTrigger
 * and posts Scare to the engine, which later plays the sound, vibrates, turns the light on and
 * spawns the pooled objects. The flag blocks a repeat, so Revive, which clears it, has to come
 * before a second scare.
 */
#include "game/bots/scares/JumpscareItem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "extension/Vibrator.h"
#include "extension/audio/AudioManager.h"

void JumpscareItem::Start() {
    // The flag is a registered field, so whatever value it was given is cleared here and the scare
    // begins armed.
    checkTrigger = false;
    if (lightObj) lightObj->SetActive(false);
}

void JumpscareItem::OnTriggerEnter(engine::Collider& other) {
    if (checkTrigger || !other.CompareTag("Player")) return;
    // Set here and not in Scare, so a second entry before the posted call runs cannot queue
    // another scare.
    checkTrigger = true;
    // Spawning waits for the end of the physics step.
    engine::Engine::Current().Post([self = engine::Ref<JumpscareItem>(this)] {
        // The component may be gone by the time the posted call runs, so the reference is tested
        // again.
        if (self) self->Scare();
    });
}

void JumpscareItem::Scare() {
    if (audio)
        if (auto* sound = VornExtension::Audio::AudioManager::Reach("JumpscareItem")) sound->PlaySFX(audio);
    VornExtension::Vibrator::MediumVibrate();
    if (lightObj) lightObj->SetActive(true);
    for (const auto& source : recylableObjects)
        if (source) VornExtension::PoolObjects::Ins()->Spawn(*source, pointSpawn.Get());
}

void JumpscareItem::Revive() {
    checkTrigger = false;
    if (lightObj) lightObj->SetActive(false);
}

std::vector<engine::FieldProblem> JumpscareItem::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!lightObj)
        problems.push_back({"lightObj", "no light is set, so the scare stays dark; set its light"});
    // With an empty list the parent is not needed, so a scare of light and sound alone is not
    // reported.
    if (!recylableObjects.empty() && !pointSpawn)
        problems.push_back(
            {"pointSpawn",
             "the spawned objects have no parent and would appear at the world origin; set it"});
    return problems;
}

void JumpscareItem::RegisterType() {
    engine::TypeRegistry::Component<JumpscareItem>("JumpscareItem")
        .Field("lightObj", &JumpscareItem::lightObj)
        .Field("pointSpawn", &JumpscareItem::pointSpawn)
        .Field("recylableObjects", &JumpscareItem::recylableObjects)
        .Field("checkTrigger", &JumpscareItem::checkTrigger)
        .Field("audio", &JumpscareItem::audio);
}
