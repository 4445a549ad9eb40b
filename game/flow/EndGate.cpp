#include "game/flow/EndGate.h"

#include "game/flow/Services.h"

void EndGate::OnPlayerEnter(PlayerP& /*player*/) {
    Services::OpenScreen("RestartGameGUIP");
}
