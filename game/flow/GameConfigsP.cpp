/*
 * Registers the tuning asset, with its sound asset and both view presets as fields.
 */
#include "game/flow/GameConfigsP.h"

#include "engine/resources/TypeRegistry.h"

void GameConfigsP::RegisterType() {
    engine::TypeRegistry::Asset<GameConfigsP>("GameConfigsP")
        .Field("Audio", &GameConfigsP::Audio)
        .Field("TPSConfigs", &GameConfigsP::TPSConfigs)
        .Field("FPSConfigs", &GameConfigsP::FPSConfigs);
}
