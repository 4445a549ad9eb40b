/*
 * Checks that, once the module, game and API types are registered, the type registry can create
 * the ad and remote-configuration types from their names alone.
 */
#include <gtest/gtest.h>

#include "api/ApiTypes.h"
#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/resources/TypeRegistry.h"
#include "game/GameTypes.h"

TEST(AdsTypes, ManagersAreCreatableByName) {
    engine::Engine engine;
    engine::RegisterModuleTypes();
    RegisterGameTypes();
    API::RegisterApiTypes();
    for (const char* name : {"AdManager", "RemoteConfigManager", "AppRemoteDatas", "ApiRemoteData"})
        EXPECT_NE(engine::TypeRegistry::Create(name), nullptr) << name;
}
