#include <gtest/gtest.h>

#include "api/ads/AdsTypes.h"
#include "engine/core/Engine.h"
#include "engine/resources/TypeRegistry.h"

TEST(AdsTypes, ManagersAreCreatableByName) {
    engine::Engine engine;
    RegisterAdsTypes();
    for (const char* name : {"AdManager", "RemoteConfigManager", "AppRemoteDatas", "ApiRemoteData"})
        EXPECT_NE(engine::TypeRegistry::Create(name), nullptr) << name;
}
