/*
 * Checks the markers that follow world objects on screen, from spawning through placing, hiding
 * and pooling to removal. A BasicFP on an object spawns a marker from its template and owns its
 * coming and going, TransformFollowerManager parents it to the canvas layer, and
 * TransformFollowerUI turns the target's world position into a place on that layer. Some tests go
 * through a BasicFP, others spawn from the manager directly to control the target themselves.
 * Positions are only read after a tick, since that is when markers move.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "extension/PoolObjects.h"
#include "game/GameTypes.h"
#include "game/gui/BasicFP.h"
#include "game/gui/TransformFollowerManager.h"
#include "game/gui/TransformFollowerUI.h"
#include "tests/support/GuiTestWorld.h"

namespace {

// Markers over world objects: a camera at the origin looking down +z, a full-screen canvas of one unit per
// pixel whose centre is the screen's, and a marker template.
class FollowersTest : public GuiTestWorld {
  protected:
    FollowersTest() : GuiTestWorld(&RegisterGameTypes) {
        // This size is where the 640 and 360 in the placing test come from: half the width and
        // half the height.
        engine::Screen::SetSize(1280, 720);
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        // Camera::Main() finds the camera by this tag.
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>();

        auto* canvas = engine::GameObject::Create("Hud")->AddComponent<engine::Canvas>();
        engine::GameObject* layer = engine::GameObject::Create("Followers", &canvas->transform());
        auto* rect = layer->AddComponent<engine::RectTransform>();
        // Anchors in opposite corners with no size delta stretch the layer over the whole canvas,
        // so a marker at local (0, 0) sits in the middle of the screen.
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect->SetSizeDelta({0.f, 0.f});
        manager = layer->AddComponent<TransformFollowerManager>();
        manager->worldFollowerParent = engine::Ref<engine::RectTransform>(rect);

        engine::GameObject* marker = engine::GameObject::Create("Marker");
        // The template stays inactive so that it does not act as a marker itself. Its name is also
        // the pool key that Spare() asks for.
        marker->SetActive(false);
        marker->AddComponent<engine::RectTransform>();
        marker->AddComponent<engine::CanvasGroup>();
        markerTemplate = marker->AddComponent<TransformFollowerUI>();
    }

    // The template is set before the tick in which the point starts and spawns its marker, so
    // Follower() has one to give when this returns.
    BasicFP* PointAt(engine::Vector3 position) {
        engine::GameObject* object = Object("Gift", position);
        auto* point = object->AddComponent<BasicFP>();
        point->followerTemplate = engine::Ref<TransformFollowerUI>(markerTemplate);
        engine.Tick();
        return point;
    }
    static engine::Vector2 Place(const TransformFollowerUI& marker) {
        const engine::Vector3 local = marker.transform().LocalPosition();
        return {local.x, local.y};
    }
    static size_t Spare() { return VornExtension::PoolObjects::Ins()->QueuedCount("Marker"); }

    TransformFollowerManager* manager = nullptr;
    TransformFollowerUI* markerTemplate = nullptr;
};

TEST_F(FollowersTest, AMarkerStaysOverItsObjectOnScreen) {
    BasicFP* point = PointAt({0.f, 0.f, 10.f});
    TransformFollowerUI* marker = point->Follower();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().Parent(), &manager->worldFollowerParent->transform());
    EXPECT_NEAR(Place(*marker).x, 0.f, 0.01f) << "straight ahead is the middle of the screen";
    EXPECT_NEAR(Place(*marker).y, 0.f, 0.01f);

    point->transform().SetPosition({2.f, 1.f, 10.f});
    engine.Tick();
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 screen = camera->WorldToScreenPoint({2.f, 1.f, 10.f});
    // Screen points count from a corner and marker positions from the centre, so half the screen
    // size is taken off: pixel (640, 360) becomes (0, 0).
    EXPECT_NEAR(Place(*marker).x, screen.x - 640.f, 0.5f) << "up and to the right, as the camera sees it";
    EXPECT_NEAR(Place(*marker).y, screen.y - 360.f, 0.5f);
    EXPECT_GT(Place(*marker).x, 0.f);
    EXPECT_GT(Place(*marker).y, 0.f);
    EXPECT_EQ(marker->targetAnchorPos, Place(*marker));
    EXPECT_FLOAT_EQ(marker->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 1.f);

    // The point is now 10 units behind the camera, where a plain projection would still yield a
    // place on screen. The marker is hidden through its alpha.
    point->transform().SetPosition({0.f, 0.f, -10.f});
    engine.Tick();
    EXPECT_FLOAT_EQ(marker->gameObject().GetComponent<engine::CanvasGroup>()->alpha, 0.f)
        << "behind the camera the marker does not show at the mirrored point";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(FollowersTest, AMarkerShowsAndHidesWithItsObjectAndGoesWithIt) {
    BasicFP* point = PointAt({1.f, 0.f, 8.f});
    TransformFollowerUI* marker = point->Follower();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->gameObject().ActiveSelf()) << "spawned when the object starts";
    point->gameObject().SetActive(false);
    EXPECT_FALSE(marker->gameObject().ActiveSelf());
    point->gameObject().SetActive(true);
    EXPECT_TRUE(marker->gameObject().ActiveSelf());

    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    const engine::Ref<TransformFollowerUI> gone(marker);
    engine::GameObject::Destroy(&point->gameObject());
    // Two ticks leave room for the marker's destruction to follow that of its object.
    engine.Tick();
    engine.Tick();
    EXPECT_FALSE(gone) << "destroyed with its object";
}

TEST_F(FollowersTest, RespawningAndRemovingHandMarkersBackToTheirPool) {
    BasicFP* point = PointAt({0.f, 0.f, 5.f});
    TransformFollowerUI* first = point->Follower();
    ASSERT_NE(first, nullptr);
    point->RespawnFollower();
    // Getting the same pointer back shows that the marker passed through the pool instead of a
    // second one being made.
    EXPECT_EQ(point->Follower(), first) << "the old marker went back and came out again";
    EXPECT_EQ(Spare(), 0u);

    point->DestroyFollower();
    EXPECT_EQ(Spare(), 0u) << "it shrinks away first";
    RunSeconds(0.25);
    EXPECT_EQ(Spare(), 1u);
    // The longer wait would show a marker that came back out of the pool by itself or was handed
    // in twice.
    RunSeconds(0.5);
    EXPECT_EQ(Spare(), 1u) << "and stays away";

    // Follower() is expected to give a marker again even though the last one was removed.
    ASSERT_NE(point->Follower(), nullptr);
    point->DestroyFollower();
    // The respawn falls within the shrinking time. If the removal still went through, the marker
    // would be back in the pool after 0.25 seconds and Spare() would be 1.
    point->RespawnFollower();
    RunSeconds(0.25);
    EXPECT_NE(point->Follower(), nullptr) << "a respawn calls off a pending removal";
    EXPECT_EQ(Spare(), 0u) << "and no marker is left behind";
}

TEST_F(FollowersTest, AMarkerWhoseTargetIsGoneParksAndAFixedPointMarkerStays) {
    engine::GameObject* target = Object("Chest", {0.f, 0.f, 10.f});
    auto* loose = manager->SpawnControlPositionUI(*markerTemplate, &target->transform());
    // Both markers begin on the same target straight ahead, so what separates them later is only
    // the flag set below.
    auto* fixed = manager->SpawnControlPositionUI(*markerTemplate, &target->transform());
    ASSERT_NE(loose, nullptr);
    ASSERT_NE(fixed, nullptr);
    fixed->notFollowByTransform = true;
    // The loose marker follows to the right, while the fixed one keeps the point (0, 0, 10) taken
    // at its spawn, which shows at x = 0.
    target->transform().SetPosition({3.f, 0.f, 10.f});
    engine.Tick();
    EXPECT_GT(Place(*loose).x, 1.f);
    EXPECT_NEAR(Place(*fixed).x, 0.f, 0.01f) << "the point taken when the target was set";

    engine::GameObject::Destroy(target);
    engine.Tick();
    engine.Tick();
    // Without a target the marker goes to a set parking position instead of staying at the last
    // place it showed.
    EXPECT_EQ(Place(*loose), TransformFollowerUI::kNoTargetPosition);
    EXPECT_NEAR(Place(*fixed).x, 0.f, 0.01f);
}

TEST_F(FollowersTest, MarkersSwellAndPointAlongScreenDirections) {
    // A marker may be spawned without a target; scaling does not depend on one.
    auto* marker = manager->SpawnControlPositionUI(*markerTemplate, nullptr);
    ASSERT_NE(marker, nullptr);
    marker->ScaleUp();
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(marker->transform().LocalScale().x, 1.3f);
    marker->ScaleDown();
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(marker->transform().LocalScale().x, 1.f);

    // Angles are in degrees from the +x axis, counterclockwise positive. Straight down gives -90
    // and not 270, straight left gives +180, and the direction need not be of unit length, as (1,
    // 1) giving 45 shows.
    const std::vector<std::pair<engine::Vector2, float>> angles{{{1.f, 0.f}, 0.f},
                                                                {{0.f, 1.f}, 90.f},
                                                                {{-1.f, 0.f}, 180.f},
                                                                {{0.f, -1.f}, -90.f},
                                                                {{1.f, 1.f}, 45.f}};
    for (const auto& [direction, degrees] : angles)
        EXPECT_NEAR(TransformFollowerUI::GetRightZAngle(direction), degrees, 1e-4f)
            << direction.x << ", " << direction.y;
}

}  // namespace
