/*
 * Turns the player's entry into a world load: the gate checks that it has a target, then hands the
 * flash screen a callback that asks the loader for that world. The callback keeps its own shared
 * pointer to the world and does not capture the gate.
 */
#include "game/flow/WorldGate.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/WorldDataP.h"
#include "game/flow/Services.h"
#include "game/flow/WorldLoader.h"

void WorldGate::OnPlayerEnter(PlayerP& /*player*/) {
    if (!worldData) {
        engine::Log::Error(fmt::format("WorldGate '{}': no worldData is set; set the world it leads to",
                                       gameObject().Path()));
        return;
    }
    // The load starts at the height of the flash.
    Services::OpenFlashScreen([world = worldData] {
        // The loader is looked up when the callback runs, not on entry; without one nothing loads.
        if (WorldLoader* loader = WorldLoader::Ins()) loader->LoadWorld(world, nullptr);
    });
}

void WorldGate::RegisterType() {
    engine::TypeRegistry::Component<WorldGate>("WorldGate").Field("worldData", &WorldGate::worldData);
}
