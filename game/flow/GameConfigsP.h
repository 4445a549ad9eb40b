#pragma once
#include <memory>

#include "engine/resources/DataAsset.h"
#include "game/flow/GameAudioConfigP.h"
#include "game/flow/ViewConfigs.h"

// The game's tuning asset: shared sounds and the two view presets. Every value is authored.
class GameConfigsP : public engine::DataAsset {
  public:
    static void RegisterType();

    std::shared_ptr<GameAudioConfigP> Audio;
    ViewConfigs TPSConfigs;
    ViewConfigs FPSConfigs;
};
