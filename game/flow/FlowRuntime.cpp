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
#include "game/flow/Services.h"
#include "game/flow/WorldLoader.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"

namespace {

// Every field is written, with its empty value (an empty text or list, false or 0) until its subsystem acts:
// the state file is what every scripted check reads.
void WriteFlowState(engine::StateWriter& state) {
    const WorldLoader* loader = WorldLoader::Ins();
    const WorldDataP* world = loader ? loader->CurrentWorld().get() : nullptr;
    state.Set("world", world ? std::string_view(world->ID) : std::string_view());
    const GameplayManagerP* gameplay = GameplayManagerP::Ins();
    // This follows progress, not position: it is the last unlocked checkpoint, even when the
    // player has walked back to an earlier room.
    const CheckPoint* room =
        gameplay && gameplay->RoomManager() ? gameplay->RoomManager()->GetCurrentRoom() : nullptr;
    state.Set("room", room ? room->RoomID() : std::string());

    const PlayerP* player = gameplay ? gameplay->Player() : nullptr;
    // Fields set on out belong to the nested player object; those set on state further down are at
    // the top level again.
    engine::StateWriter& out = state.Object("player");
    out.Set("position", player ? player->transform().Position() : engine::Vector3(0.f));
    out.Set("alive", player && player->IsAlive());
    out.Set("activated", player && player->IsActivated());
    out.Set("grounded", player && player->IsGrounded());
    out.Set("jumpCount", player ? player->JumpCount() : 0);
    // A ledge climb or a ladder.
    out.Set("climbing", player && (player->IsClimbing || player->IsClimbingLadder));
    out.Set("deaths", player ? player->Deaths() : 0);
    const VehicleDataP* vehicle = player && player->Graphic() ? player->Graphic()->CurrentVehicle() : nullptr;
    out.Set("vehicle", vehicle ? std::string_view(vehicle->ID) : std::string_view());
    // The player's own view comes first and the saved choice fills in when there is no player, so
    // this field always holds "tps" or "fps".
    out.Set("view", DataManagerP::GetViewName(player ? player->IsTPS() : DataManagerP::IsTPS()));

    state.Set("coins", DataManagerP::Coin());
    state.Set("checkpointCount", DataManagerP::CheckPointCount());
    state.Set("screens", Services::OpenScreens());
}

}  // namespace

void RegisterFlowRuntime() {
    engine::StateReport::AddProvider(&WriteFlowState);
}
