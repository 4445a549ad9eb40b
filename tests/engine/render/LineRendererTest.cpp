/*
 * Covers the points of a line: resizing keeps the earlier ones and fills new ones with zero, and a
 * flag decides whether a stored point is a world position or an offset from the object's
 * transform.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using engine::GameObject;
using engine::LineRenderer;
using engine::Vector3;

namespace {

using LineRendererTest = RenderFixture;

TEST_F(LineRendererTest, PositionsAreSetByIndexAndReadInWorldSpace) {
    GameObject* object = GameObject::Create("Laser");
    object->transform().SetPosition({0.f, 2.f, 0.f});
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{Vector3(0.f), Vector3(0.f)}));
    line->SetPosition(0, {1.f, 0.f, 0.f});
    line->SetPosition(1, {0.f, 0.f, 5.f});
    line->SetPositionCount(3);
    EXPECT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1.f, 0.f, 0.f}, {0.f, 0.f, 5.f}, Vector3(0.f)}))
        << "growing keeps the points";
    EXPECT_EQ(line->WorldPosition(1), Vector3(0.f, 0.f, 5.f));
    line->useWorldSpace = false;
    // The stored point (0, 0, 5) is now relative to the object at (0, 2, 0), so the same index
    // reads as (0, 2, 5).
    EXPECT_EQ(line->WorldPosition(1), Vector3(0.f, 2.f, 5.f));
    line->SetPositionCount(1);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1.f, 0.f, 0.f}}));
}

}  // namespace
