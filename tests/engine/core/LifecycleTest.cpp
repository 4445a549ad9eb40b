/*
 * Checks when components get their callbacks as objects are created, switched on and off, ticked
 * and destroyed. Probe components report each callback through Note to the recorder of the running
 * test, and the tests compare the resulting list with the expected order. Awake and OnEnable come
 * at once on an active object, Start waits for a tick, and destruction waits for the end of the
 * tick. Each test has its own Engine, which must exist before objects are created.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/EventRecorder.h"

using engine::Component;
using engine::Engine;
using engine::GameObject;

namespace {

// Set for the lifetime of a LifecycleTest fixture and null otherwise; Probe has no other link to
// the test.
EventRecorder* recorder = nullptr;

void Note(std::string event) {
    if (recorder) recorder->Record(std::move(event));
}

class Probe : public Component {
  public:
    std::string label = "probe";
    void Awake() override { Note(label + ".Awake"); }
    void OnEnable() override { Note(label + ".OnEnable"); }
    void Start() override { Note(label + ".Start"); }
    void Update() override { Note(label + ".Update"); }
    void LateUpdate() override { Note(label + ".LateUpdate"); }
    void OnDisable() override { Note(label + ".OnDisable"); }
    void OnDestroy() override { Note(label + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    LifecycleTest() { recorder = &events; }
    // This body runs before the members are destroyed, so callbacks made while the engine shuts
    // down find no recorder and are dropped.
    ~LifecycleTest() override { recorder = nullptr; }
    // Declared before the engine and so destroyed after it.
    EventRecorder events;
    Engine engine;
};

Probe* AddProbe(GameObject* object, const std::string& label) {
    auto probe = std::make_unique<Probe>();
    // The label must be set before AddComponent, which runs Awake and OnEnable straight away on an
    // active object; otherwise they would be recorded as "probe". The object takes ownership, and
    // the returned pointer is just a view.
    probe->label = label;
    return static_cast<Probe*>(object->AddComponent(std::move(probe)));
}

TEST_F(LifecycleTest, ActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate) {
    AddProbe(GameObject::Create("A"), "a");
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                         "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject* object = GameObject::Create("A");
    // Must come before the probe is added, or Awake would already have run.
    object->SetActive(false);
    AddProbe(object, "a");
    engine.Tick();
    EXPECT_TRUE(events.Events().empty());

    object->SetActive(true);
    engine.Tick();
    object->SetActive(false);
    // The second activation brings OnEnable alone: Awake and Start have had their one call.
    object->SetActive(true);
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                         "a.LateUpdate", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeHierarchy) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    AddProbe(child, "child");
    engine.Tick();
    events.Clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child keeps its own flag; it is inactive because its parent is.
    EXPECT_TRUE(child->ActiveSelf());
    engine.Tick();
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"child.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartWaitsUntilEnabled) {
    Probe* probe = AddProbe(GameObject::Create("A"), "a");
    // The probe was enabled when added, so OnEnable is followed by OnDisable. Start had not run
    // yet and stays pending until the probe is enabled again.
    probe->SetEnabled(false);
    engine.Tick();
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    events.Clear();
    probe->SetEnabled(true);
    engine.Tick();
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInTheOrderComponentsWereEnabled) {
    // B is made before A so that an order by name would fail. The expected list also shows that
    // both Update calls come before the first LateUpdate.
    AddProbe(GameObject::Create("B"), "b");
    AddProbe(GameObject::Create("A"), "a");
    engine.Tick();
    events.Clear();
    engine.Tick();
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    AddProbe(child, "child");
    // A Ref turns false once its object is gone, so it can still be asked after the tick, when the
    // raw pointers may no longer be used.
    engine::Ref<GameObject> parentRef(parent);
    engine::Ref<GameObject> childRef(child);

    GameObject::Destroy(parent);
    // Destroy only marks the object; it stays usable until the tick ends.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent->IsDestroying());
    engine.Tick();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(events.Contains("child.OnDisable"));
    EXPECT_TRUE(events.Contains("child.OnDestroy"));
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("A");
    Probe* probe = AddProbe(object, "a");
    engine::Ref<Probe> ref(probe);
    GameObject::Destroy(probe);
    engine.Tick();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("A"), object);
}

// Asks for the destruction of its own object while the engine is still going through the updates.
class SelfDestroyer : public Component {
  public:
    void Update() override { GameObject::Destroy(&gameObject()); }
};

TEST_F(LifecycleTest, AnObjectCanDestroyItselfDuringItsUpdate) {
    // Created first, so that its removal happens ahead of another component in the update order.
    GameObject::Create("Doomed")->AddComponent<SelfDestroyer>();
    AddProbe(GameObject::Create("Other"), "other");
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_NE(GameObject::Find("Other"), nullptr);
}

TEST(InstanceIdentity, EveryObjectAndComponentHasItsOwnId) {
    Engine engine;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    // The transform has an id of its own, distinct from that of the object it belongs to.
    EXPECT_NE(a->GetInstanceID(), a->transform().GetInstanceID());
}

TEST(LayersAndTags, LayerOutsideTheRangeIsRefusedAndTagsCompare) {
    Engine engine;
    engine::Log::SetQuiet(true);
    GameObject* object = GameObject::Create("A");
    object->SetLayer(5);
    // Out of range: the call leaves the layer at 5 and counts one error, even though the log is
    // quiet.
    object->SetLayer(40);
    EXPECT_EQ(object->Layer(), 5);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    object->SetTag("Player");
    EXPECT_TRUE(object->CompareTag("Player"));
    EXPECT_EQ(GameObject::FindWithTag("Player"), object);
    // Quiet is a static setting and would carry over into later tests.
    engine::Log::SetQuiet(false);
}

}  // namespace
