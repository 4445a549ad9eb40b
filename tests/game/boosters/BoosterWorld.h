#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/resources/Resources.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/boosters/BoosterP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/triggers/PlayerTriggerManager.h"
#include "tests/game/player/support/PlayerWorld.h"
#include "tests/support/ServiceRecorder.h"

// The player world on the game's content with the player's trigger manager, a gameplay manager holding
// the player (and the shield booster of the content) and a booster manager, one frame in, so all have
// started. Every booster start and end is noted as "<ID> on" / "<ID> off"; what goes through the
// service seam is recorded.
class BoosterWorld : public ::testing::Test, public PlayerWorld {
  protected:
    // Game seconds: a wait ends in the first frame past its end, so within one frame (and a half, for
    // rounding).
    static constexpr float FrameTolerance = 1.5f / 60.f;
    // Metres per second: the fall-help speed of the fixture.
    static constexpr float FallVelocityHelp = -20.f;

    BoosterWorld() {
        UseGameContent();
        AddPlayer();
        player->gameObject().AddComponent<PlayerTriggerManager>();
        player->triggerManager =
            engine::Ref<PlayerTriggerManager>(player->gameObject().GetComponent<PlayerTriggerManager>());
        gameplay = Object("GameplayManager")->AddComponent<GameplayManagerP>();
        gameplay->player = engine::Ref<PlayerP>(player);
        gameplay->shieldBooster = Load<BoosterP>("Datas/Boosters/Shield");
        boosters = Object("BoosterManager")->AddComponent<BoosterManagerP>();
        boosters->fallVelocityHelp = FallVelocityHelp;
        states = BoosterManagerP::OnUpdateBoosterState.Add([this](BoosterP& booster, bool running) {
            boosterStates.push_back(booster.ID + (running ? " on" : " off"));
        });
        engine.Tick();
    }

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        std::shared_ptr<T> asset = engine::Resources::LoadAsset<T>(path);
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }

    ServiceRecorder services;
    GameplayManagerP* gameplay = nullptr;
    BoosterManagerP* boosters = nullptr;
    std::vector<std::string> boosterStates;
    engine::Subscription states;
};
