/*
 * Checks the Camera's conversions between world, viewport and screen, its aspect ratio and the
 * choice of the main camera. MakeCamera builds a tagged camera object for each case, and expected
 * positions come from the geometry of a 60° view or from converting a point there and back. The
 * screen size is shared static state that both the camera and the expectations read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Camera;
using engine::GameObject;
using engine::Screen;
using engine::Vector3;

namespace {

// In pixels; turning a point into the world and back costs some float precision.
constexpr float kPixelTolerance = 1e-2f;

class CameraTest : public RenderFixture {
  protected:
    // The object stays in the scene after the call, so a test that makes several cameras has to
    // destroy each one itself.
    Camera& MakeCamera(const Vector3& position, const Vector3& euler, bool orthographic = false) {
        GameObject* object = GameObject::Create("Camera");
        object->SetTag(Camera::kMainCameraTag);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        Camera* camera = object->AddComponent<Camera>();
        camera->orthographic = orthographic;
        return *camera;
    }
};

TEST_F(CameraTest, LookingAlongForwardPutsRightOnTheRightAndUpAtTheTop) {
    Camera& camera = MakeCamera({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    const Vector3 center = camera.WorldToScreenPoint({0.f, 0.f, 10.f});
    EXPECT_NEAR(center.x, Screen::Width() / 2.f, kPixelTolerance);
    EXPECT_NEAR(center.y, Screen::Height() / 2.f, kPixelTolerance);
    // The z of a screen point is the distance in front of the camera in world units, not a depth
    // between 0 and 1.
    EXPECT_NEAR(center.z, 10.f, 1e-4f);
    EXPECT_GT(camera.WorldToScreenPoint({1.f, 0.f, 10.f}).x, center.x);
    EXPECT_GT(camera.WorldToScreenPoint({0.f, 1.f, 10.f}).y, center.y);
    // The top edge of a 60° view at distance d is d·tan 30° up.
    const float top = 10.f * std::tan(glm::radians(30.f));
    // 10 · tan 30° is about 5.77, and a viewport runs from 0 at the bottom to 1 at the top.
    EXPECT_NEAR(camera.WorldToViewportPoint({0.f, top, 10.f}).y, 1.f, 1e-4f);
    EXPECT_LT(camera.WorldToViewportPoint({0.f, 0.f, -5.f}).z, 0.f) << "behind the camera";
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughTheWorld) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 euler;
        bool orthographic;
    };
    const Case cases[] = {
        {"at the origin", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, false},
        {"turned and tilted", {3.f, 2.f, -4.f}, {20.f, 135.f, 0.f}, false},
        {"rolled", {-1.f, 5.f, 2.f}, {-10.f, 30.f, 15.f}, false},
        {"orthographic", {0.f, 10.f, 0.f}, {90.f, 0.f, 0.f}, true},
    };
    // Pixels near two corners and at the centre of the 1280 by 720 screen, each with a different
    // distance as z.
    const Vector3 screenPoints[] = {{100.f, 50.f, 3.f}, {640.f, 360.f, 12.f}, {1200.f, 700.f, 50.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = MakeCamera(c.position, c.euler, c.orthographic);
        for (const Vector3& screen : screenPoints) {
            const Vector3 world = camera.ScreenToWorldPoint(screen);
            const Vector3 back = camera.WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, screen.x, kPixelTolerance);
            EXPECT_NEAR(back.y, screen.y, kPixelTolerance);
            EXPECT_NEAR(back.z, screen.z, 1e-3f);
            // The ray through the pixel passes through that world point.
            const engine::Ray ray = camera.ScreenPointToRay(screen);
            EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
            // The direction has length 1, so this is the distance along the ray to the point
            // nearest to the world point. It must be positive, as the point lies in front, and
            // GetPoint must then land on the point itself.
            const float along = glm::dot(world - ray.origin, ray.direction);
            EXPECT_GT(along, 0.f);
            EXPECT_LT(glm::length(ray.GetPoint(along) - world), 1e-3f);
        }
        // Removes the camera before the next case makes another with the same tag.
        GameObject::DestroyNow(&camera.gameObject());
    }
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Camera& camera = MakeCamera({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(camera.Aspect(), 1280.f / 720.f);
    int resizes = 0;
    // The returned subscription is kept in a local so that the handler stays connected while the
    // size changes.
    const auto resized = Screen::OnResize.Add([&](int, int) { ++resizes; });
    Screen::SetSize(800, 800);
    EXPECT_EQ(resizes, 1);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.f);
    // With a square screen the right edge is as far out as the top edge.
    const float edge = 10.f * std::tan(glm::radians(30.f));
    // The edge is again about 5.77 out. At 1280 by 720 the same point would sit near 0.78, so this
    // fails if the projection keeps the old aspect.
    EXPECT_NEAR(camera.WorldToViewportPoint({edge, 0.f, 10.f}).x, 1.f, 1e-4f);
}

// An untagged camera does not count, and deactivating the object hides its camera without
// destroying it: the same pointer comes back afterwards.
TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
    GameObject* untagged = GameObject::Create("Other");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = MakeCamera({0.f, 0.f, 0.f}, {0.f, 0.f, 0.f});
    EXPECT_EQ(Camera::Main(), &main);
    main.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main.gameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), &main);
}

}  // namespace
