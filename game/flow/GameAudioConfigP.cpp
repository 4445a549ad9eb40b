/*
 * Makes the sound asset known to the type registry and ties each clip to its field name, so a new
 * clip needs an entry here too.
 */
#include "game/flow/GameAudioConfigP.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/TypeRegistry.h"

void GameAudioConfigP::RegisterType() {
    engine::TypeRegistry::Asset<GameAudioConfigP>("GameAudioConfigP")
        .Field("Spring", &GameAudioConfigP::Spring)
        .Field("Break", &GameAudioConfigP::Break)
        .Field("DoorOpen", &GameAudioConfigP::DoorOpen)
        .Field("Bonk", &GameAudioConfigP::Bonk)
        .Field("ButtonPress", &GameAudioConfigP::ButtonPress);
}
