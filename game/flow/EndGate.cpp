/*
 * Opens the restart screen whenever the player enters the volume; it keeps no state.
 */
#include "game/flow/EndGate.h"

#include "engine/resources/TypeRegistry.h"
#include "game/flow/Services.h"

void EndGate::OnPlayerEnter(PlayerP& /*player*/) {
    Services::OpenScreen("RestartGameGUIP");
}

void EndGate::RegisterType() {
    engine::TypeRegistry::Component<EndGate>("EndGate");
}
