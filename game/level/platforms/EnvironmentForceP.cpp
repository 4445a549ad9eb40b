/*
 * Adds a share of the zone's push to the player's environment force in each physics step that the
 * player spends inside.
 */
#include "game/level/platforms/EnvironmentForceP.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"

void EnvironmentForceP::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    PlayerP* player = other.gameObject().GetComponent<PlayerP>();
    if (!player) return;
    // Scaling by the step length makes the gain independent of the step rate: a constForce of 10
    // with a step of 0.02 s adds 0.2 per step.
    player->AddEnvForce(transform().Forward() * constForce * engine::Time::FixedDeltaTime());
    if (removePlayerGravity) player->RemoveGravity();
}

void EnvironmentForceP::RegisterType() {
    engine::TypeRegistry::Component<EnvironmentForceP>("EnvironmentForceP")
        .Field("constForce", &EnvironmentForceP::constForce)
        .Field("removePlayerGravity", &EnvironmentForceP::removePlayerGravity);
}
