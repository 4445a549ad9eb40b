/*
 * Checks how component singletons fill and clear the slot read through Ins() as objects are
 * created, destroyed and carried across scene loads. Two small component types stand for the two
 * kinds: for one, Ins() stays null until an instance has been added and active, while for the
 * other Ins() makes the instance itself. The fixture owns an engine whose scenes are built in
 * code, and a tick follows each destruction or scene load before its result is looked at. The last
 * test runs two engines one after the other to show that slots do not outlive an engine.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "extension/AutoInstantiateSingletonVorn.h"
#include "extension/DontDestroyTag.h"
#include "extension/Singleton.h"

using engine::Engine;
using engine::GameObject;

namespace {

class TestManager : public VornExtension::Singleton<TestManager> {
  public:
    const char* TypeName() const override { return "TestManager"; }
    int setUps = 0;

  protected:
    void SetUp() override { ++setUps; }
};

class TestService : public VornExtension::AutoInstantiateSingletonVorn<TestService> {
  public:
    const char* TypeName() const override { return "TestService"; }
    // Compares inside Awake, so it records whether the slot was already filled while the object
    // was still being made, which a check after Ins() returns could not tell.
    void Awake() override { sawItselfWhenAwoken = Ins() == this; }
    bool sawItselfWhenAwoken = false;
};

// The first scene "Main" and worlds made by code, each with one root object named after the world.
class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() {
        engine.Scenes().SetSceneSource([](const std::string& name) { return worlds.count(name) > 0; },
                                       [](engine::Scene& scene) {
                                           GameObject::Create(scene.Name() + "Root");
                                           return true;
                                       });
        engine.Scenes().LoadFirstScene("Main");
    }
    void LoadWorld(const std::string& name) {
        engine.Scenes().LoadSceneAsync(name);
        // The load is asynchronous, so a tick has to pass before the new world can be looked at.
        engine.Tick();
    }
    inline static const std::set<std::string> worlds{"Main", "World1", "World2"};
    Engine engine;
};

TEST_F(SingletonTest, LastCreatedInstanceWinsAndOnlyItClearsTheSlot) {
    EXPECT_EQ(TestManager::Ins(), nullptr);
    auto* first = GameObject::Create("First")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Ins(), first);
    auto* second = GameObject::Create("Second")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Ins(), second);
    EXPECT_EQ(first->setUps, 1);
    EXPECT_EQ(second->setUps, 1);

    // Removing the older instance must leave the newer one in the slot; only the holder's own
    // destruction empties it.
    GameObject::Destroy(&first->gameObject());
    engine.Tick();
    EXPECT_EQ(TestManager::Ins(), second);
    GameObject::Destroy(&second->gameObject());
    engine.Tick();
    EXPECT_EQ(TestManager::Ins(), nullptr);
}

TEST_F(SingletonTest, AManagerOnAnInactiveObjectRegistersWhenItIsFirstActive) {
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* manager = holder->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Ins(), nullptr);
    holder->SetActive(true);
    EXPECT_EQ(TestManager::Ins(), manager);
}

TEST_F(SingletonTest, AutoSingletonMakesItsOwnSurvivingObjectOnce) {
    LoadWorld("World1");
    TestService* service = TestService::Ins();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->sawItselfWhenAwoken);
    EXPECT_EQ(service->Name(), "[Vorn Extension] TestService");
    EXPECT_EQ(TestService::Ins(), service);

    LoadWorld("World2");
    EXPECT_EQ(TestService::Ins(), service);
    EXPECT_EQ(service->gameObject().GetScene(), &engine.Scenes().PersistentScene());
    EXPECT_EQ(GameObject::Find("World1Root"), nullptr);

    // Read before the object goes, since service must not be used after the tick. Ids are compared
    // because a new object could reuse the old address.
    const int destroyedId = service->GetInstanceID();
    GameObject::Destroy(&service->gameObject());
    engine.Tick();
    TestService* replacement = TestService::Ins();
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement->GetInstanceID(), destroyedId);
}

TEST_F(SingletonTest, AnAutoSingletonPlacedByHandDoesNotRegister) {
    auto* placed = GameObject::Create("Placed")->AddComponent<TestService>();
    TestService* made = TestService::Ins();
    EXPECT_NE(made, placed);
    // Destroying an instance that never held the slot must not clear it for the one that does.
    GameObject::Destroy(&placed->gameObject());
    engine.Tick();
    EXPECT_EQ(TestService::Ins(), made);
}

TEST_F(SingletonTest, DontDestroyTagKeepsItsWholeHierarchyAcrossWorldLoads) {
    LoadWorld("World1");
    GameObject* root = GameObject::Create("Managers");
    GameObject* child = GameObject::Create("Audio", &root->transform());
    // The tag sits on the child, yet its root has to survive the load too.
    child->AddComponent<VornExtension::DontDestroyTag>();
    LoadWorld("World2");
    EXPECT_EQ(GameObject::Find("Managers"), root);
    EXPECT_EQ(GameObject::Find("Audio"), child);
}

TEST(SingletonEnginesTest, EachEngineStartsWithEmptySlots) {
    {
        Engine engine;
        GameObject::Create("Manager")->AddComponent<TestManager>();
        ASSERT_NE(TestManager::Ins(), nullptr);
        ASSERT_NE(TestService::Ins(), nullptr);
    }
    Engine engine;
    EXPECT_EQ(TestManager::Ins(), nullptr);
    // The first engine's service is gone with its engine, so Ins() has to make a new one here, the
    // sole root of the persistent scene.
    const auto* service = TestService::Ins();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(engine.Scenes().PersistentScene().RootObjects().size(), 1u);
}

}  // namespace
