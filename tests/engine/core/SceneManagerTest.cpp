#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/LogCapture.h"

using engine::Engine;
using engine::GameObject;

namespace {

// Scenes made by code: each has one root object named after the scene.
class SceneManagerTest : public ::testing::Test {
  protected:
    SceneManagerTest() {
        engine.Scenes().SetSceneSource([this](const std::string& name) { return known.count(name) > 0; },
                                       [](engine::Scene& scene) {
                                           GameObject::Create(scene.Name() + "Root");
                                           return true;
                                       });
        engine.Scenes().SetBuildScenes({"Main", "World1", "World2"});
        engine.Scenes().LoadFirstScene("Main");
    }
    Engine engine;
    std::set<std::string> known{"Main", "World1", "World2"};
};

TEST_F(SceneManagerTest, WorldLoadReplacesTheWorldAndKeepsTheFirstSceneAndSurvivors) {
    engine.Scenes().LoadSceneAsync("World1");
    engine.Tick();
    GameObject* survivor = GameObject::Create("Survivor");
    GameObject::DontDestroyOnLoad(survivor);
    GameObject::Create("Loose");
    EXPECT_NE(GameObject::Find("World1Root"), nullptr);

    engine::AsyncOperation load = engine.Scenes().LoadSceneAsync(2);
    EXPECT_FALSE(load.IsDone());
    engine.Tick();
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(load.Failed());
    EXPECT_EQ(engine.Scenes().WorldScene()->Name(), "World2");
    EXPECT_EQ(engine.Scenes().WorldScene()->BuildIndex(), 2);
    EXPECT_EQ(GameObject::Find("World1Root"), nullptr);
    EXPECT_EQ(GameObject::Find("Loose"), nullptr);
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Survivor"), survivor);
}

TEST_F(SceneManagerTest, UnknownSceneFailsAndTheWorldStays) {
    LogCapture log;
    engine.Scenes().LoadSceneAsync("World1");
    engine.Tick();
    engine::AsyncOperation bad = engine.Scenes().LoadSceneAsync("Nowhere");
    engine::AsyncOperation outOfRange = engine.Scenes().LoadSceneAsync(9);
    engine.Tick();
    EXPECT_TRUE(bad.Failed());
    EXPECT_TRUE(outOfRange.Failed());
    EXPECT_TRUE(log.HasError("Nowhere"));
    EXPECT_TRUE(log.HasError("build index 9"));
    EXPECT_NE(GameObject::Find("World1Root"), nullptr);
}

}  // namespace
