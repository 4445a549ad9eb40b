/*
 * Checks how a parent's children are spaced along chosen axes, first through the static sort
 * functions and then through the component that holds the settings as fields. The fixture makes a
 * row of three children, and Axis reads back one coordinate of each so that sorted and untouched
 * axes can be compared.
 */
#include "extension/SortExtension.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "extension/ObjectsSort.h"

using engine::GameObject;
using engine::Transform;
using VornExtension::SortAnchor;
using VornExtension::SortExtension;

namespace {

class SortExtensionTest : public ::testing::Test {
  protected:
    SortExtensionTest() {
        parent = GameObject::Create("Row");
        // Each child starts at 9 on all three axes, a value no sort here produces, so an axis left
        // alone is easy to tell.
        for (int i = 0; i < 3; ++i)
            GameObject::Create("Item", &parent->transform())->transform().SetLocalPosition({9.f, 9.f, 9.f});
    }

    std::vector<float> Axis(int axis) const {
        std::vector<float> values;
        for (Transform* child : parent->transform().Children())
            values.push_back(child->LocalPosition()[axis]);
        return values;
    }

    engine::Engine engine;
    GameObject* parent;
};

}  // namespace

TEST_F(SortExtensionTest, AnchorsPlaceTheRowAgainstTheOrigin) {
    struct Case {
        SortAnchor anchor;
        std::vector<float> xs;
    };
    for (const Case& c :
         {Case{SortAnchor::First, {0.f, 2.f, 4.f}}, Case{SortAnchor::Middle, {-2.f, 0.f, 2.f}},
          Case{SortAnchor::Last, {-4.f, -2.f, 0.f}}}) {
        SortExtension::SortChildByX(parent->transform(), c.anchor, 2.f);
        EXPECT_EQ(Axis(0), c.xs) << static_cast<int>(c.anchor);
        EXPECT_EQ(Axis(1), (std::vector<float>{9.f, 9.f, 9.f}));
    }
    // Middle starts at minus half the row's length: 4 items 1 apart span 3, hence -1.5. Last
    // starts at -(count - 1) * distance, which for no items gives +1.
    EXPECT_EQ(SortExtension::GetStartPosBySortMode(SortAnchor::Middle, 4, 1.f), -1.5f);
    EXPECT_EQ(SortExtension::GetStartPosBySortMode(SortAnchor::Last, 0, 1.f), 1.f);
}

TEST_F(SortExtensionTest, ObjectsSortAppliesEveryChosenAxis) {
    auto* sort = parent->AddComponent<VornExtension::ObjectsSort>();
    sort->sortMode = SortAnchor::Last;
    sort->sortByY = true;
    sort->distanceBetweenY = 1.f;
    sort->sortByZ = true;
    // A negative distance reverses the row: Last starts at -(3 - 1) * -3 = 6 and still ends at 0.
    sort->distanceBetweenZ = -3.f;
    sort->Sort();
    EXPECT_EQ(Axis(0), (std::vector<float>{9.f, 9.f, 9.f}));
    EXPECT_EQ(Axis(1), (std::vector<float>{-2.f, -1.f, 0.f}));
    EXPECT_EQ(Axis(2), (std::vector<float>{6.f, 3.f, 0.f}));
}
