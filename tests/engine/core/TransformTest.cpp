#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/ExpectVector.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kTolerance = 1e-4f;

TEST(Transform, ChildWorldPoseFollowsParentPositionRotationAndScale) {
    engine::Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});

    // Turning 90 degrees right takes local forward to world right.
    ExpectNear(child->transform().Position(), {12, 0, 0});
    ExpectNear(child->transform().Forward(), {1, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    engine::Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({0, 5, 0});
    parent->transform().SetEulerAngles({0, 45, 0});
    GameObject* object = GameObject::Create("Object");
    object->transform().SetPosition({1, 2, 3});

    object->transform().SetParent(&parent->transform());
    ExpectNear(object->transform().Position(), {1, 2, 3});
    ExpectNear(object->transform().EulerAngles(), {0, 0, 0});
    EXPECT_EQ(parent->transform().ChildCount(), 1);

    object->transform().SetParent(nullptr, false);
    ExpectNear(object->transform().Position(), object->transform().LocalPosition());
    EXPECT_EQ(parent->transform().ChildCount(), 0);
}

TEST(Transform, EulerAnglesRoundTripInDegrees) {
    const Vector3 cases[] = {{0, 0, 0},    {30, 0, 0},      {0, 270, 0},
                             {10, 20, 30}, {350, 90.5f, 0}, {45, 180, 90}};
    for (const Vector3& euler : cases) {
        const Vector3 back = engine::RotationToEuler(engine::EulerToRotation(euler));
        const engine::Quaternion a = engine::EulerToRotation(euler);
        const engine::Quaternion b = engine::EulerToRotation(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, kTolerance) << euler.x << "," << euler.y << "," << euler.z;
    }
    // Positive pitch looks down, positive yaw turns right.
    ExpectNear(engine::EulerToRotation({90, 0, 0}) * engine::Vectors::Forward, {0, -1, 0});
    ExpectNear(engine::EulerToRotation({0, 90, 0}) * engine::Vectors::Forward, {1, 0, 0});
    ExpectNear(engine::RotationToEuler(engine::EulerToRotation({-30, 0, 0})), {330, 0, 0});
}

TEST(Transform, FindWalksNamePathsAndLookAtFacesTheTarget) {
    engine::Engine engine;
    GameObject* root = GameObject::Create("Root");
    GameObject* body = GameObject::Create("Body", &root->transform());
    GameObject* hand = GameObject::Create("Hand", &body->transform());
    EXPECT_EQ(root->transform().Find("Body/Hand"), &hand->transform());
    EXPECT_EQ(root->transform().Find("Body/Foot"), nullptr);
    EXPECT_EQ(hand->Path(), "Root/Body/Hand");

    root->transform().LookAt({0, 0, -10});
    ExpectNear(root->transform().Forward(), {0, 0, -1});
    ExpectNear(root->transform().Up(), {0, 1, 0});
}

TEST(Transform, ParentingUnderADescendantIsRefused) {
    engine::Engine engine;
    engine::Log::SetQuiet(true);
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    root->transform().SetParent(&child->transform());
    EXPECT_EQ(root->transform().Parent(), nullptr);
    EXPECT_EQ(child->transform().Parent(), &root->transform());
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    engine::Log::SetQuiet(false);
}

// The object keeps a pointer to its Transform, which must live as long as the object does.
TEST(TransformDeathTest, DestroyingATransformOnItsOwnAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::Engine engine;
    GameObject* crate = GameObject::Create("Crate");
    EXPECT_DEATH(GameObject::Destroy(&crate->transform()),
                 "a Transform is destroyed on its own; destroy its GameObject instead");
}

}  // namespace
