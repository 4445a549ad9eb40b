/*
 * Loads scenes from the fixture content through the engine's scene manager and checks what the
 * loaded objects look like and which lifecycle events they recorded. The test class connects the
 * resource catalogue to the engine's scenes before a test body runs, so a scene can be loaded by
 * name or by build index. Recorder components write to the shared event list, and the order of
 * that list is what proves the order of Awake and Start.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesFixture.h"

using engine::GameObject;
using engine::Resources;
using engine::Vector3;
using namespace resources_test;

namespace {

class SceneLoadTest : public ResourcesFixture {
  protected:
    // The base constructor has already set the content root and registered the types, so the scene
    // source is installed on a catalogue that is ready.
    SceneLoadTest() { Resources::InstallSceneSource(engine.Scenes()); }

    // Gives null when either the root or the path under it is missing, so callers assert on the
    // result before they dereference it.
    static GameObject* Child(const char* root, const char* path) {
        GameObject* object = GameObject::Find(root);
        engine::Transform* child = object ? object->transform().Find(path) : nullptr;
        return child ? &child->gameObject() : nullptr;
    }
};

TEST_F(SceneLoadTest, EveryAwakeSeesTheWholeSceneAndNoStartRunsBeforeItIsBuilt) {
    const engine::AsyncOperation load = engine.Scenes().LoadSceneAsync("Level");
    engine.Tick();
    ASSERT_TRUE(load.IsDone());
    EXPECT_FALSE(load.Failed()) << load.Error();
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{
                  "Awake world peer=props children=0", "Awake props peer=world children=2",
                  "Awake first peer=second children=1", "Awake second peer=first children=0"}));
    // Awake ran in the tick that finished the load; Start waits for this second tick.
    engine.Tick();
    // Skips the four Awake entries compared above and leaves just what the second tick added.
    EXPECT_EQ(std::vector<std::string>(events.Events().begin() + 4, events.Events().end()),
              (std::vector<std::string>{"Start world", "Start props", "Start first", "Start second"}));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(SceneLoadTest, PrefabInstancesTakeTheirOverridesAndReferToTheScene) {
    ASSERT_TRUE(engine.Scenes().LoadFirstScene("Level"));
    GameObject* world = GameObject::Find("World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetComponent<Recorder>()->scored->Score(), 4);

    GameObject* gun = Child("Props", "Gun");
    GameObject* barrel = Child("Props", "Gun/Barrel");
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(gun->transform().LocalPosition(), Vector3(5.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(gun->GetComponent<Spinner>()->speed, 7.f);
    auto* inner = barrel->GetComponent<Spinner>();
    EXPECT_EQ(inner->pointer.Get(), world);
    EXPECT_FALSE(inner->IsEnabled());
    EXPECT_EQ(inner->partner.Get(), gun->GetComponent<Spinner>())
        << "the prefab's own refs point into the instance";
    EXPECT_NE(Child("Props", "Pair/Second"), nullptr) << "an instance is named after its prefab by default";

    // The instance in the scene has speed 7 by its override, while the template it came from must
    // still hold 3.
    GameObject* turret = Resources::LoadPrefab("Prefabs/Turret");
    EXPECT_FLOAT_EQ(turret->GetComponent<Spinner>()->speed, 3.f) << "overrides leave the template alone";
    EXPECT_EQ(GameObject::Find("Turret"), nullptr) << "templates are never found";
    EXPECT_EQ(GameObject::Find("Dormant"), nullptr);
    EXPECT_FALSE(events.Contains("Awake dormant peer=none children=0"));
}

TEST_F(SceneLoadTest, BuildIndicesComeFromTheBuildSettingsAndTemplatesSurviveWorldLoads) {
    EXPECT_EQ(engine.Scenes().SceneCountInBuild(), 2);
    GameObject* pair = Resources::LoadPrefab("Prefabs/Pair");
    engine.Scenes().LoadSceneAsync(1);
    engine.Tick();
    ASSERT_NE(engine.Scenes().WorldScene(), nullptr);
    EXPECT_EQ(engine.Scenes().WorldScene()->Name(), "Other");
    EXPECT_NE(GameObject::Find("OtherRoot"), nullptr);
    // Loading index 0 replaces the world scene, so OtherRoot has to be gone after the tick.
    engine.Scenes().LoadSceneAsync(0);
    engine.Tick();
    EXPECT_EQ(engine.Scenes().WorldScene()->BuildIndex(), 0);
    EXPECT_EQ(GameObject::Find("OtherRoot"), nullptr);
    // The same pointer after two world loads means the template was neither destroyed nor loaded
    // afresh.
    EXPECT_EQ(Resources::LoadPrefab("Prefabs/Pair"), pair);
    EXPECT_NE(pair->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(Resources::SceneExists("Nowhere"));
}

}  // namespace
