#include "game/flow/FlowRuntime.h"

#include "engine/app/StateReport.h"
#include "engine/app/StateWriter.h"
#include "engine/core/Transform.h"
#include "game/data/VehicleDataP.h"
#include "game/data/WorldDataP.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/WorldLoader.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"

namespace {

void WriteFlowState(engine::StateWriter& state) {
    if (const WorldLoader* loader = WorldLoader::Ins(); loader && loader->CurrentWorld())
        state.Set("world", loader->CurrentWorld()->ID);
    const GameplayManagerP* gameplay = GameplayManagerP::Ins();
    if (gameplay && gameplay->RoomManager()) {
        if (const CheckPoint* room = gameplay->RoomManager()->GetCurrentRoom())
            state.Set("room", room->RoomID());
    }
    if (const PlayerP* player = gameplay ? gameplay->Player() : nullptr) {
        engine::StateWriter& out = state.Object("player");
        out.Set("position", player->transform().Position());
        out.Set("alive", player->IsAlive());
        out.Set("activated", player->IsActivated());
        out.Set("view", DataManagerP::GetViewName(player->IsTPS()));
        const VehicleDataP* vehicle = player->Graphic() ? player->Graphic()->CurrentVehicle() : nullptr;
        out.Set("vehicle", vehicle ? std::string_view(vehicle->ID) : std::string_view());
    }
    state.Set("coins", DataManagerP::Coin());
    state.Set("checkpointCount", DataManagerP::CheckPointCount());
}

}  // namespace

void RegisterFlowRuntime() {
    engine::StateReport::AddProvider(&WriteFlowState);
}
