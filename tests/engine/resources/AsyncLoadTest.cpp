/*
 * Checks content requests that finish after the call that made them. The first test starts a
 * routine that awaits two loads in turn, then drives frames by hand and reads the routine's
 * counter between them. The second test polls two requests without a routine, one for a prefab and
 * one for a path with no content. Both use the `engine` and `log` objects of the shared fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesFixture.h"

using engine::GameObject;
using engine::Resources;
using namespace resources_test;

namespace {

using AsyncLoadTest = ResourcesFixture;

// Loads the catalogues one after the other, as the data manager does at start-up.
class CatalogueLoader : public engine::Component {
  public:
    std::shared_ptr<TestCatalogue> skins;
    std::shared_ptr<TestHat> notAHat;
    // Goes up once after each co_await, so the test can tell which load the routine is waiting
    // for.
    int resumed = 0;

    engine::Routine Load() {
        engine::ResourceRequest first = Resources::LoadAsync("Datas/_List/Skins");
        co_await first;
        ++resumed;
        skins = first.As<TestCatalogue>();
        // The same path again, but read as a TestHat below, so a wrong type must give null and one
        // named error.
        engine::ResourceRequest second = Resources::LoadAsync("Datas/_List/Skins");
        co_await second;
        ++resumed;
        notAHat = second.As<TestHat>();
    }
};

TEST_F(AsyncLoadTest, ARoutineAwaitingALoadResumesOnALaterFrame) {
    auto* loader = GameObject::Create("Loader")->AddComponent<CatalogueLoader>();
    loader->StartRoutine(loader->Load());
    EXPECT_EQ(loader->resumed, 0);
    engine.Tick();
    EXPECT_EQ(loader->resumed, 0) << "the load completes at the end of the frame";
    engine.Tick();
    EXPECT_EQ(loader->resumed, 1);
    ASSERT_NE(loader->skins, nullptr);
    EXPECT_EQ(loader->skins, Resources::LoadAsset<TestCatalogue>("Datas/_List/Skins"));
    // The second request was only made during the previous tick, so it needs further frames of its
    // own.
    engine.RunFrames(2);
    EXPECT_EQ(loader->resumed, 2);
    EXPECT_EQ(loader->notAHat, nullptr);
    EXPECT_TRUE(log.HasError(
        "Resources.LoadAsync(\"Datas/_List/Skins\"): the asset is a TestCatalogue, not a TestHat"));
}

TEST_F(AsyncLoadTest, PrefabsArriveAsTemplatesAndMissingContentFails) {
    engine::ResourceRequest prefab = Resources::LoadAsync("Prefabs/Turret");
    engine::ResourceRequest missing = Resources::LoadAsync("Datas/Nowhere");
    EXPECT_FALSE(prefab.IsDone());
    engine.Tick();
    ASSERT_TRUE(prefab.IsDone());
    EXPECT_FALSE(prefab.Failed());
    EXPECT_EQ(prefab.Prefab(), Resources::LoadPrefab("Prefabs/Turret"));
    // A prefab request fills Prefab() and leaves Asset() null, without counting as failed.
    EXPECT_EQ(prefab.Asset(), nullptr);
    ASSERT_TRUE(missing.IsDone());
    EXPECT_TRUE(missing.Failed());
    EXPECT_TRUE(log.HasError("Resources.LoadAsync(\"Datas/Nowhere\"): no content at 'Datas/Nowhere'"));
}

}  // namespace
