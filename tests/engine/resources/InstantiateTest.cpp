/*
 * Checks what a copy made by Instantiate keeps, what it redirects and when it wakes. References to
 * something inside the copied tree must lead to the matching part of the copy, while references to
 * anything else stay as they were. The Recorder hooks write to `events`, which shows the order of
 * waking and what each component could see at that moment. The last test writes its own chain of
 * prefab files to reach the nesting limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesFixture.h"

using engine::GameObject;
using engine::Instantiate;
using engine::Resources;
using engine::Transform;
using engine::Vector3;
using namespace resources_test;

namespace {

using InstantiateTest = ResourcesFixture;

// RegisterTestTypes() does not know this type, so Instantiate has to leave it out and log an
// error.
class Unregistered : public engine::Component {};

TEST_F(InstantiateTest, RefsInsideEachCopyPointIntoThatCopy) {
    GameObject* turret = Resources::LoadPrefab("Prefabs/Turret");
    ASSERT_NE(turret, nullptr);
    GameObject* first = Instantiate(*turret);
    GameObject* second = Instantiate(*turret);

    // Two copies are checked alike, so a reference that leaked from one into the other or into the
    // template fails for at least one of them.
    for (GameObject* copy : {first, second}) {
        SCOPED_TRACE(copy->GetInstanceID());
        EXPECT_EQ(copy->Name(), "Turret(Clone)");
        EXPECT_EQ(copy->Tag(), "Enemy");
        EXPECT_EQ(copy->Layer(), 3);
        EXPECT_TRUE(copy->ActiveInHierarchy());
        Transform* barrel = copy->transform().Find("Barrel");
        Transform* tip = copy->transform().Find("Barrel/Tip");
        ASSERT_NE(barrel, nullptr);
        ASSERT_NE(tip, nullptr);
        auto* root = copy->GetComponent<Spinner>();
        auto* inner = barrel->gameObject().GetComponent<Spinner>();
        ASSERT_NE(root, nullptr);
        ASSERT_NE(inner, nullptr);
        EXPECT_FLOAT_EQ(root->speed, 3.f);
        EXPECT_FLOAT_EQ(inner->speed, 5.f);
        // Comparing addresses is what matters here: the template has a tip of the same name, and
        // only the copy's own tip passes.
        EXPECT_EQ(root->target.Get(), tip);
        EXPECT_EQ(root->partner.Get(), inner);
        ASSERT_EQ(root->chain.size(), 2u);
        // The first link leads back to the spinner that holds it, so copying must cope with
        // references that form a loop.
        EXPECT_EQ(root->chain[0].Get(), root);
        EXPECT_EQ(root->chain[1].Get(), inner);
        EXPECT_EQ(inner->partner.Get(), root);
        EXPECT_EQ(inner->pointer.Get(), &tip->gameObject());
        EXPECT_FALSE(tip->gameObject().ActiveSelf());
        EXPECT_EQ(tip->LocalScale(), Vector3(2.f));
        EXPECT_NEAR(barrel->LocalEulerAngles().y, 90.f, 1e-3f);
        EXPECT_EQ(barrel->LocalPosition(), Vector3(0.f, 1.f, 0.f));
    }
    EXPECT_NE(first->GetComponent<Spinner>(), second->GetComponent<Spinner>());
    // The template is untouched.
    EXPECT_EQ(turret->GetComponent<Spinner>()->partner.Get(),
              turret->transform().Find("Barrel")->gameObject().GetComponent<Spinner>());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(InstantiateTest, RefsOutsideAreKeptAndUnregisteredComponentsAreLeftOut) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* source = GameObject::Create("Source");
    source->AddComponent<Unregistered>();
    auto* spinner = source->AddComponent<Spinner>();
    // One reference leads out of the copied object and the next one back into it, so a single copy
    // shows both rules.
    spinner->pointer = outside;
    spinner->partner = spinner;
    spinner->SetEnabled(false);

    // Passing a component copies its whole GameObject and returns the matching component of the
    // copy.
    Spinner* copy = Instantiate(*spinner);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, spinner);
    EXPECT_EQ(copy->gameObject().Name(), "Source(Clone)");
    EXPECT_EQ(copy->pointer.Get(), outside);
    EXPECT_EQ(copy->partner.Get(), copy);
    EXPECT_FALSE(copy->IsEnabled());
    EXPECT_EQ(copy->gameObject().GetComponent<Unregistered>(), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.HasError("Instantiate: 'Source' has a component of the unregistered type"));
}

TEST_F(InstantiateTest, TheCopyWakesOnlyOnceItIsCompleteAndKeepsTheOriginalsActiveFlag) {
    GameObject* pair = Resources::LoadPrefab("Prefabs/Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(events.Events().empty()) << "templates never wake";

    GameObject* placed = Instantiate(*pair, Vector3(1.f, 2.f, 3.f), engine::IdentityRotation);
    EXPECT_EQ(placed->transform().Position(), Vector3(1.f, 2.f, 3.f));
    // The first line already names its peer and counts one child, although the second Recorder has
    // not woken yet. So the whole tree and its references must be in place before the first Awake.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"Awake first peer=second children=1",
                                                         "Awake second peer=first children=0"}));
    // Start does not appear in the exact list above; it is looked for only after a frame has run.
    engine.Tick();
    EXPECT_TRUE(events.Contains("Start first"));

    events.Clear();
    GameObject* asleep = GameObject::Create("Asleep");
    // Switched off before the Recorder is added, so the original never wakes and adds no line to
    // `events`.
    asleep->SetActive(false);
    asleep->AddComponent<Recorder>()->label = "asleep";
    GameObject* copy = Instantiate(*asleep);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(events.Events().empty());
    copy->SetActive(true);
    // Exactly one line: activating the copy wakes the copy alone, and the original stays asleep.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"Awake asleep peer=none children=0"}));
}

}  // namespace

namespace {

// Prefabs holding instances of prefabs, 20 files deep: the chain stops at the limit with an error naming
// the file where it did, and the prefabs above it still load.
TEST_F(InstantiateTest, PrefabChainsStopAtTheNestingLimit) {
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "roomrun_prefab_chain";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Prefabs");
    constexpr int files = 20;
    for (int i = 0; i < files; ++i) {
        std::ofstream file(root / "Prefabs" / ("P" + std::to_string(i) + ".json"));
        file << R"({"type": "Prefab", "root": {"name": "P)" << i << '"';
        // The last file, P19, gets no child. Without a limit the chain would end there by itself,
        // at a depth of 19.
        if (i + 1 < files) file << R"(, "children": [{"prefab": "Prefabs/P)" << i + 1 << R"("}])";
        file << "}}";
    }
    engine::Resources::SetRoot(root);

    engine::GameObject* top = engine::Resources::LoadPrefab("Prefabs/P0");
    ASSERT_NE(top, nullptr);
    int depth = 0;
    // Follows the first child down and counts steps, not objects: 16 nested objects, P0 to P15,
    // give a depth of 15.
    for (engine::Transform* t = &top->transform(); t->ChildCount() > 0; t = t->GetChild(0))
        ++depth;
    EXPECT_EQ(depth, 15) << "P0 to P15 nest; P16 would be the 17th file building at once";
    EXPECT_TRUE(
        log.HasError("Prefabs/P15.json: /root/children/0/prefab: 'Prefabs/P16' would nest prefab "
                     "instances more than 16 files deep"))
        << (log.Errors().empty() ? "no error" : log.Errors()[0]);
    std::filesystem::remove_all(root);
}

}  // namespace
