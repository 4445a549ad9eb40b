/*
 * Checks the helpers that search and edit lists of component pointers, and the one that adds a
 * component to an object only once. Components are told apart by identity, never by content, and
 * null entries are passed over when distances are compared. Markers are made inside the test
 * bodies, when the fixture's engine already exists.
 */
#include "extension/ComponentExtension.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "extension/SceneObjectExtension.h"

using engine::GameObject;
using engine::Vector3;
using VornExtension::ComponentExtension;

namespace {

// An empty component: only its identity and the position of its object matter to the tests.
class Marker : public engine::Component {};

class ComponentExtensionTest : public ::testing::Test {
  protected:
    Marker* MarkerAt(const Vector3& position) {
        GameObject* object = GameObject::Create("Marker");
        object->transform().SetPosition(position);
        return object->AddComponent<Marker>();
    }

    engine::Engine engine;
};

}  // namespace

TEST_F(ComponentExtensionTest, ListsCompareByIdentity) {
    // Both markers stand at the same place, so nothing but identity can tell them apart.
    Marker* a = MarkerAt({0.f, 0.f, 0.f});
    Marker* b = MarkerAt({0.f, 0.f, 0.f});
    std::vector<Marker*> list{a};
    EXPECT_TRUE(ComponentExtension::SameID(a, a));
    EXPECT_FALSE(ComponentExtension::SameID(a, b));
    // Two nulls do not count as the same component.
    EXPECT_FALSE(ComponentExtension::SameID<Marker>(nullptr, nullptr));
    EXPECT_FALSE(ComponentExtension::AddUniqueComponent(list, a));
    EXPECT_TRUE(ComponentExtension::AddUniqueComponent(list, b));
    // The list is now a, b, a. PopComponent takes out only the first a, leaving b, a;
    // RemoveComponent further down clears every a, so b, a, a shrinks to b.
    list.push_back(a);
    EXPECT_EQ(ComponentExtension::FindComponent(list, b), b);
    EXPECT_EQ(ComponentExtension::PopComponent(list, a), a);
    EXPECT_EQ(list, (std::vector<Marker*>{b, a}));
    list.push_back(a);
    ComponentExtension::RemoveComponent(list, a);
    EXPECT_EQ(list, std::vector<Marker*>{b});
    ComponentExtension::RemoveComponent(list, b->GetInstanceID());
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(ComponentExtension::ContainComponent(list, a));
    EXPECT_EQ(ComponentExtension::FindComponent(list, a), nullptr);
}

TEST_F(ComponentExtensionTest, BestByDistanceKeepsTheEarlierOfEquals) {
    Marker* left = MarkerAt({-1.f, 0.f, 0.f});
    Marker* right = MarkerAt({1.f, 0.f, 0.f});
    Marker* far = MarkerAt({0.f, 5.f, 0.f});
    const std::vector<Marker*> list{nullptr, left, right, far};
    // Left and right are both at distance 1. A candidate has to beat the best so far, so the one
    // listed first stays.
    EXPECT_EQ(ComponentExtension::GetNearest(list, Vector3(0.f)), left);
    EXPECT_EQ(ComponentExtension::GetFurthest(list, Vector3(0.f)), far);
    EXPECT_EQ(ComponentExtension::GetNearest(list, {0.9f, 0.f, 0.f}), right);
    // The predicate sees squared distances: the far marker's is 25, beyond the limit of 20.
    const Marker* furthestWithin = ComponentExtension::GetBestByDistance(
        list, Vector3(0.f), [](float distance, float best) { return distance > best && distance < 20.f; });
    // Left takes the lead with 1; right, also 1, is not greater and does not replace it.
    EXPECT_EQ(furthestWithin, left);
    EXPECT_EQ(ComponentExtension::GetNearest(std::vector<Marker*>{}, Vector3(0.f)), nullptr);
    // The null entry is dropped, so four entries give three transforms.
    EXPECT_EQ(ComponentExtension::ToTransforms(list).size(), 3u);
}

TEST_F(ComponentExtensionTest, AddUniqueComponentReusesTheExistingOne) {
    GameObject* object = GameObject::Create("Holder");
    Marker* first = VornExtension::SceneObjectExtension::AddUniqueComponent<Marker>(*object);
    EXPECT_EQ(VornExtension::SceneObjectExtension::AddUniqueComponent<Marker>(*object), first);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
}
