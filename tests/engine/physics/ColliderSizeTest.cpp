/*
 * Scales a 1 m box beyond what the physics world accepts, in either direction, and checks that its
 * bounds stay within the limit and that the matching error is logged, with a plain box as the
 * control.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/LogCapture.h"

using engine::Vector3;

namespace {

using ColliderSizeTest = PhysicsTestWorld;

// Authored sizes are checked when content loads; these come from scale, which only the world sees.
TEST_F(ColliderSizeTest, ScaledSizesOutsideWhatCollidesAreHeldToTheLimitsWithAnError) {
    struct Case {
        Vector3 scale;
        float largestHalfExtent;  // metres, margin included
        // Null means that nothing at all may be logged as an error.
        const char* error;
    };
    const Case cases[] = {
        {{2e4f, 1.f, 1.f},
         engine::Collider::kLargestSize * 0.5f + 0.1f,
         "size x 20000 is too large for the physics world"},
        {{1.f, 0.f, 1.f}, 1.f, "size y 0 is too small"},
        {{1.f, 1.f, 1.f}, 0.6f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error ? c.error : "a plain box");
        LogCapture log;
        engine::BoxCollider* box = Box("Box", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f});
        box->transform().SetLocalScale(c.scale);
        // Hands the new scale to the world without running a frame, so the bounds and the log can
        // be read right after it.
        engine::Physics::SyncTransforms();
        const Vector3 extents = box->GetBounds().extents;
        EXPECT_LE(std::max({extents.x, extents.y, extents.z}), c.largestHalfExtent);
        if (c.error)
            EXPECT_TRUE(log.HasError(c.error)) << (log.Errors().empty() ? "no error" : log.Errors()[0]);
        else
            EXPECT_TRUE(log.Errors().empty());
        // Destroyed at once, so that the next case's sync and its fresh log deal with one box
        // only.
        engine::GameObject::DestroyNow(&box->gameObject());
    }
}

}  // namespace
