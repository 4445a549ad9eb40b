/*
 * Reports the player's entry both as a log line and as an analytics event, with eventName as the
 * place in each; the player passed in is not used.
 */
#include "game/level/pickups/PlayerEnterTracking.h"

#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"
#include "game/flow/Services.h"

void PlayerEnterTracking::OnPlayerEnter(PlayerP& /*player*/) {
    engine::Log::Info("PlayerEnterTracking: the player entered " + eventName);
    Services::LogEvent("player_enter", {{"location", eventName}});
}

void PlayerEnterTracking::RegisterType() {
    engine::TypeRegistry::Component<PlayerEnterTracking>("PlayerEnterTracking")
        .Field("eventName", &PlayerEnterTracking::eventName);
}
