/*
 * Checks helpers that work on a transform and its descendants, and on lists of transforms:
 * searches by name or tag, child lists, setters for one coordinate, distance filters, nearest and
 * furthest picks, and turning a body towards a target. The fixture builds a small tree in which
 * names and tags repeat at different depths, with one branch inactive, so that the search order
 * shows in the result. Tests that depend on distance add free-standing points with Place instead.
 * Several lists hold null entries, which the helpers are expected to skip.
 */
#include "extension/TransformExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using VornExtension::TransformExtension;

namespace {

// TargetRoot
// ├── Alpha (inactive)
// │   └── Target (tag Enemy)
// └── Target (tag Enemy)
//     └── TargetPost (tag Enemy)
class TransformExtensionTest : public ::testing::Test {
  protected:
    TransformExtensionTest() {
        root = GameObject::Create("TargetRoot");
        // The root matches both the tag and the name searches, so a search that wrongly included
        // its starting transform would show up in the results.
        root->SetTag("Enemy");
        alpha = GameObject::Create("Alpha", &root->transform());
        deepTarget = GameObject::Create("Target", &alpha->transform());
        deepTarget->SetTag("Enemy");
        nearTarget = GameObject::Create("Target", &root->transform());
        nearTarget->SetTag("Enemy");
        post = GameObject::Create("TargetPost", &nearTarget->transform());
        post->SetTag("Enemy");
        // Only Alpha is switched off, which makes the Target below it inactive in the hierarchy;
        // the list searches must still return it.
        alpha->SetActive(false);
    }

    // Paths tell apart the two objects named Target, and they make a failed comparison readable.
    static std::vector<std::string> Paths(const std::vector<GameObject*>& objects) {
        std::vector<std::string> paths;
        for (const GameObject* o : objects)
            paths.push_back(o->Path());
        return paths;
    }

    Transform& Place(const Vector3& position) {
        Transform& t = GameObject::Create("Point")->transform();
        t.SetPosition(position);
        return t;
    }

    // The engine is declared before the object pointers and is built before the constructor body
    // runs, so it exists when the first object is created.
    engine::Engine engine;
    GameObject* root;
    GameObject* alpha;
    GameObject* deepTarget;
    GameObject* nearTarget;
    GameObject* post;
};

}  // namespace

TEST_F(TransformExtensionTest, SingleFindsGoBreadthFirstListsDepthFirst) {
    const Transform& r = root->transform();
    // Alpha comes first among the children, so a depth-first search would meet the Target below it
    // first. The expected one is a level higher.
    EXPECT_EQ(TransformExtension::FindObjectByName(r, "Target"), &nearTarget->transform());
    EXPECT_EQ(TransformExtension::FindObjectWithTag(r, "Enemy"), &nearTarget->transform());
    EXPECT_EQ(TransformExtension::FindObjectByNameContain(r, "Post"), &post->transform());
    EXPECT_EQ(TransformExtension::FindObjectByName(r, "TargetRoot"), nullptr);  // never the transform itself
    EXPECT_EQ(TransformExtension::FindObjectByName(r, "Missing"), nullptr);

    // In depth-first order Alpha's whole branch comes before its sibling, so the deeper Target
    // leads the list.
    const std::vector<std::string> deepFirst{"TargetRoot/Alpha/Target", "TargetRoot/Target"};
    EXPECT_EQ(Paths(TransformExtension::FindObjectsByName(r, "Target")), deepFirst);
    const std::vector<std::string> allTargets{"TargetRoot/Alpha/Target", "TargetRoot/Target",
                                              "TargetRoot/Target/TargetPost"};
    EXPECT_EQ(Paths(TransformExtension::FindObjectsByNameContain(r, "Target")), allTargets);
    EXPECT_EQ(Paths(TransformExtension::FindObjectsWithTag(r, "Enemy")), allTargets);
    EXPECT_EQ(TransformExtension::FindTransformsWithTag(r, "Enemy").front(), &deepTarget->transform());
    // An object matches if its name holds one of the given parts: Alpha through "Alp" and
    // TargetPost through "Post".
    const std::vector<std::string> anyPart{"TargetRoot/Alpha", "TargetRoot/Target/TargetPost"};
    EXPECT_EQ(Paths(TransformExtension::FindObjectsByNameContain(r, std::vector<std::string>{"Alp", "Post"})),
              anyPart);
    EXPECT_TRUE(TransformExtension::FindObjectsByName(r, "Missing").empty());
}

TEST_F(TransformExtensionTest, ChildrenInOrder) {
    const std::vector<Transform*> expected{&alpha->transform(), &nearTarget->transform()};
    EXPECT_EQ(TransformExtension::ChildsList(root->transform()), expected);
    const auto queue = TransformExtension::ChildsQueue(root->transform());
    EXPECT_EQ(std::vector<Transform*>(queue.begin(), queue.end()), expected);
}

TEST_F(TransformExtensionTest, OneComponentSettersKeepTheOtherTwo) {
    Transform& t = nearTarget->transform();
    root->transform().SetPosition({10.f, 0.f, 0.f});
    t.SetLocalPosition({1.f, 2.f, 3.f});
    // This sets the world position: with the parent at x = 10, world x 0 becomes local x -10,
    // while y and z stay as they were.
    TransformExtension::SetPositionX(t, 0.f);
    EXPECT_EQ(t.LocalPosition(), Vector3(-10.f, 2.f, 3.f));
    TransformExtension::SetLocalPositionZ(t, 7.f);
    EXPECT_EQ(t.LocalPosition(), Vector3(-10.f, 2.f, 7.f));
    TransformExtension::SetLocalScaleY(t, 4.f);
    EXPECT_EQ(t.LocalScale(), Vector3(1.f, 4.f, 1.f));
    t.SetLocalEulerAngles({10.f, 20.f, 30.f});
    TransformExtension::SetLocalEulerAngleY(t, 50.f);
    // Read back with a tolerance, since setting and reading Euler angles goes through float
    // trigonometry.
    const Vector3 euler = t.LocalEulerAngles();
    EXPECT_NEAR(euler.x, 10.f, 1e-3f);
    EXPECT_NEAR(euler.y, 50.f, 1e-3f);
    EXPECT_NEAR(euler.z, 30.f, 1e-3f);
}

TEST_F(TransformExtensionTest, RangeFiltersAreStrict) {
    Transform& one = Place({1.f, 0.f, 0.f});
    Transform& two = Place({0.f, 2.f, 0.f});
    Transform& three = Place({0.f, 0.f, -3.f});
    // The points lie 1, 2 and 3 from the origin, in different directions, so each limit used below
    // falls exactly on one of them.
    const std::vector<Transform*> all{&one, nullptr, &two, &three};
    // Points at exactly 1 and exactly 3 are left out, which leaves only the one at 2.
    EXPECT_EQ(TransformExtension::InRange(all, Vector3(0.f), 1.f, 3.f), std::vector<Transform*>{&two});
    EXPECT_EQ(TransformExtension::OutRange(all, Vector3(0.f), 2.f), std::vector<Transform*>{&three});
    // Unlike the list filters, the single test counts a point at exactly the given range as
    // inside.
    EXPECT_TRUE(TransformExtension::IsInRange(three, Vector3(0.f), 3.f));
    EXPECT_FALSE(TransformExtension::IsInRange(three, Vector3(0.f), 2.99f));
    EXPECT_EQ(TransformExtension::ToVectors(all),
              (std::vector<Vector3>{{1.f, 0.f, 0.f}, {0.f, 2.f, 0.f}, {0.f, 0.f, -3.f}}));
}

TEST_F(TransformExtensionTest, NearestAndFurthestKeepTheFirstOfEquals) {
    Transform& left = Place({-2.f, 0.f, 0.f});
    Transform& right = Place({2.f, 0.f, 0.f});
    Transform& far = Place({0.f, 0.f, 9.f});
    const std::vector<Transform*> one{&right};
    EXPECT_EQ(TransformExtension::Nearest(one, Vector3(0.f)), &right);
    EXPECT_EQ(TransformExtension::Furthest(one, Vector3(0.f)), &right);
    // Both points are 2 away, so the earlier entry has to win in both directions; the leading null
    // must not count as a candidate.
    const std::vector<Transform*> tie{nullptr, &left, &right};
    EXPECT_EQ(TransformExtension::Nearest(tie, Vector3(0.f)), &left);
    EXPECT_EQ(TransformExtension::Furthest(tie, Vector3(0.f)), &left);
    // The same picks over engine references. From (1, 0, 0) the distances are 1 for right, 3 for
    // left and about 9.06 for far.
    const std::vector<engine::Ref<Transform>> refs{&right, &far, &left};
    EXPECT_EQ(TransformExtension::Nearest(refs, {1.f, 0.f, 0.f}).Get(), &right);
    EXPECT_EQ(TransformExtension::Furthest(refs, {1.f, 0.f, 0.f}).Get(), &far);
    EXPECT_EQ(TransformExtension::Nearest(std::vector<Transform*>{}, Vector3(0.f)), nullptr);
}

TEST_F(TransformExtensionTest, CharacterLooksLevelAtItsTarget) {
    Transform& body = Place({0.f, 0.f, 0.f});
    // The target's height of 50 must not tilt the body: the level heading (3, 0, 3) normalizes to
    // sqrt(0.5) on x and z.
    TransformExtension::CharacterLook(body, Vector3(3.f, 50.f, 3.f));
    const Vector3 forward = body.Forward();
    EXPECT_NEAR(forward.x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(forward.y, 0.f, 1e-6f);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-5f);
    // Straight overhead there is no heading: the body keeps facing where it did.
    TransformExtension::CharacterLook(body, Place({0.f, 10.f, 0.f}));
    EXPECT_NEAR(glm::distance(body.Forward(), forward), 0.f, 1e-5f);
}

TEST_F(TransformExtensionTest, TransformsOfObjectsAndComponents) {
    // The null entry is dropped, so the result is shorter than the input and its indices need not
    // match.
    EXPECT_EQ(TransformExtension::ToTransforms(std::vector<GameObject*>{alpha, nullptr, post}),
              (std::vector<Transform*>{&alpha->transform(), &post->transform()}));
    const std::vector<engine::Component*> components{&alpha->transform(), &post->transform()};
    std::vector<Transform*> walked;
    // Walked with a loop rather than compared directly, so the test asks no more of the component
    // overload's result than that it can be iterated.
    for (Transform* t : TransformExtension::ToTransforms(components))
        walked.push_back(t);
    EXPECT_EQ(walked, (std::vector<Transform*>{&alpha->transform(), &post->transform()}));
}
