#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

// The test world with the in-memory preferences store and the game's data fixtures as content root.
class GameDataFixture : public ::testing::Test, public TestWorld {
  protected:
    GameDataFixture() {
        engine::Resources::SetRoot(ROOMRUN_TEST_DATA_DIR "/game");
        engine::RegisterModuleTypes();
        RegisterGameTypes();
    }

    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        auto asset = engine::Resources::LoadAsset<T>(path);
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }
};
