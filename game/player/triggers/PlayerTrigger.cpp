/*
 * Looks up the object's own collider in Awake and turns trigger contacts with the player into
 * OnPlayerEnter calls on the derived class.
 */
#include "game/player/triggers/PlayerTrigger.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "game/player/PlayerP.h"

void PlayerTrigger::Awake() {
    mainCollider = engine::Ref<engine::Collider>(gameObject().GetComponent<engine::Collider>());
    // Only logged: the component carries on with mainCollider null, so users of it must check.
    if (!mainCollider)
        engine::Log::Error(
            fmt::format("{} '{}': the object has no collider, so the player can never touch it; add a "
                        "trigger collider to the same object",
                        TypeName(), gameObject().Path()));
}

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // A tagged object without a PlayerP is ignored silently.
    if (auto* player = other.gameObject().GetComponent<PlayerP>()) OnPlayerEnter(*player);
}

void PlayerTrigger::RegisterType() {
    engine::TypeRegistry::Component<PlayerTrigger>("PlayerTrigger");
}
