/*
 * Kills the player who enters, optionally logs the contact, leaves an effect and hides the trap.
 * OnPlayerEnter does all of it in one pass, with the effect queued for later, and the revive
 * subscription made in Start brings a hidden trap back.
 */
#include "game/level/hazards/Trap.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/flow/Services.h"
#include "game/player/PlayerP.h"

void Trap::Start() {
    // Subscribed once in Start rather than on enabling, because the event has to reach the trap
    // while its object is switched off.
    revived = PlayerP::OnRevive.Add(this, &Trap::OnPlayerRevive);
}

void Trap::OnPlayerEnter(PlayerP& player) {
    if (trackEvent) {
        engine::Log::Info("Trigger trap: " + stringEventName);
        Services::LogEvent("trigger_trap", {{"location", stringEventName}});
    }
    player.Die(true);
    if (effect) {
        // The position is fixed at the moment of contact, as the player or the trap may have moved
        // when the queued work runs.
        const engine::Vector3 at =
            spawnEffectAtPlayer ? player.transform().Position() : transform().Position();
        // Contacts arrive inside the physics step: the effect joins the scene once the frame is over.
        engine::Engine::Current().Post([effectTemplate = effect, at] {
            // The callback holds its own reference to the effect and nothing of the trap, so it
            // doesn't depend on the trap still existing.
            if (const VornExtension::RecylableObject* source = effectTemplate.Get())
                VornExtension::PoolObjects::Ins()->Spawn(*source, at);
        });
    }
    if (disapearAfterAffect) gameObject().SetActive(false);
}

void Trap::OnPlayerRevive() {
    if (disapearAfterAffect) gameObject().SetActive(true);
}

void Trap::RegisterType() {
    engine::TypeRegistry::Component<Trap>("Trap")
        .Base<PlayerTrigger>()
        .Field("effect", &Trap::effect)
        .Field("spawnEffectAtPlayer", &Trap::spawnEffectAtPlayer)
        .Field("disapearAfterAffect", &Trap::disapearAfterAffect)
        .Field("trackEvent", &Trap::trackEvent)
        .Field("stringEventName", &Trap::stringEventName);
}
