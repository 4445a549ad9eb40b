/*
 * Checks screen-dependent arithmetic on a headless engine: camera sizes and ratios, pivots and
 * canvas positions, touches over the UI, and line points. The fixture sets a known screen size and
 * puts a canvas on it, and tests change the screen size or canvas scale before they measure.
 * Expected values follow from those sizes by hand. Touch queries are made from a hook inside the
 * frame, with the results checked after the tick.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "extension/AutoSizeCamera.h"
#include "extension/CameraExtension.h"
#include "extension/CanvasUIExtension.h"
#include "extension/ExtensionTypes.h"
#include "extension/GestureExtension.h"
#include "extension/LineRendererExtension.h"
#include "tests/support/ExpectVector.h"
#include "tests/support/LogCapture.h"

using engine::Camera;
using engine::GameObject;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;
using VornExtension::AutoSizeCamera;
using VornExtension::AutoSizeMatchType;
using VornExtension::CameraExtension;
using VornExtension::CanvasUIExtension;
using VornExtension::GestureExtension;

namespace {

// Allowed difference for positions that have been through several float transforms.
constexpr float kTolerance = 1e-3f;

// A headless engine with the UI running on a 1280 × 720 screen and one canvas over it.
class ScreenMathTest : public ::testing::Test {
  protected:
    // Both sets of component types are registered and the UI installed before the canvas is
    // created, and the screen already has its size by then.
    ScreenMathTest() {
        engine::RegisterModuleTypes();
        VornExtension::RegisterExtensionTypes();
        engine::UiSystem::Install(engine);
        Screen::SetSize(1280, 720);
        canvas = GameObject::Create("HUD")->AddComponent<engine::Canvas>();
    }

    // A rectangle placed by its centre, in canvas units from the canvas centre.
    RectTransform& MakeRect(Vector2 center, Vector2 size) {
        auto* rect = GameObject::Create("Rect", &canvas->transform())->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(center);
        return *rect;
    }

    static Camera& MakeCamera(const std::string& name) {
        return *GameObject::Create(name)->AddComponent<Camera>();
    }

    engine::Engine engine;
    engine::Canvas* canvas = nullptr;
};

TEST_F(ScreenMathTest, CameraSizeAndRatiosFollowTheScreen) {
    Camera& camera = MakeCamera("View");
    camera.orthographicSize = 5.f;
    const Vector2 size = CameraExtension::GetSize(camera);
    // orthographicSize is half the view height, so 5 gives a height of 10 and a width of 10 × 1280
    // / 720 = 160/9. The height ratio two lines down is height over width, 720 / 1280 = 9/16.
    EXPECT_FLOAT_EQ(size.x, 160.f / 9.f);
    EXPECT_FLOAT_EQ(size.y, 10.f);
    EXPECT_FLOAT_EQ(CameraExtension::GetDefaultRatio(AutoSizeMatchType::Height, {1280.f, 720.f}), 9.f / 16.f);

    Screen::SetSize(2400, 1080);
    struct Case {
        AutoSizeMatchType match;
        float current;
        float byScreen;
    };
    // The factor is the current ratio over the reference ratio. By width it is (2400/1080) /
    // (1920/1080) = 1.25; by height the inverted ratios give 0.45 / 0.5625 = 0.8.
    for (const Case& c : {Case{AutoSizeMatchType::Width, 2400.f / 1080.f, 1.25f},
                          Case{AutoSizeMatchType::Height, 1080.f / 2400.f, 0.8f}}) {
        SCOPED_TRACE(static_cast<int>(c.match));
        EXPECT_FLOAT_EQ(CameraExtension::GetCurrentRatio(c.match), c.current);
        EXPECT_FLOAT_EQ(CameraExtension::GetSizeRatioByScreen(c.match, {1920.f, 1080.f}), c.byScreen);
    }
}

TEST_F(ScreenMathTest, AReferenceScreenWithoutAreaLeavesSizesAlone) {
    LogCapture log;
    struct Case {
        Vector2 reference;
        const char* reported;
    };
    // A zero or negative side has no usable ratio. The result is then 1, which leaves anything
    // multiplied by it unchanged, and the error quotes the size.
    for (const Case& c : {Case{{0.f, 0.f}, "reference screen size 0 x 0"},
                          Case{{1920.f, -5.f}, "reference screen size 1920 x -5"}}) {
        SCOPED_TRACE(c.reported);
        EXPECT_EQ(CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Width, c.reference), 1.f);
        EXPECT_EQ(CameraExtension::GetDefaultRatio(AutoSizeMatchType::Height, c.reference), 1.f);
        EXPECT_TRUE(log.HasError(c.reported));
    }
}

TEST_F(ScreenMathTest, AutoSizeCameraScalesItsCameraWhenCreated) {
    Screen::SetSize(2400, 1080);
    // A rig copied from an inactive template, its mainCamera pointing inside it.
    GameObject* rig = GameObject::Create("Rig");
    // Switched off before its parts are added, so the template's own camera is not scaled and
    // stays at 5.
    rig->SetActive(false);
    Camera& templateCamera = *GameObject::Create("View", &rig->transform())->AddComponent<Camera>();
    templateCamera.orthographicSize = 5.f;
    templateCamera.fieldOfView = 60.f;
    rig->AddComponent<AutoSizeCamera>()->mainCamera = &templateCamera;

    GameObject* copy = engine::Instantiate(*rig);
    copy->SetActive(true);
    const Camera& camera = *copy->transform().Find("View")->gameObject().GetComponent<Camera>();
    // Both values grow by the same factor of 1.25: 5 becomes 6.25 and 60 becomes 75.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6.25f);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 75.f);
    const auto* autoSize = copy->GetComponent<AutoSizeCamera>();
    // The copied reference points at the camera inside the copy, not at the template's. The two
    // defaults below keep the values from before scaling.
    EXPECT_EQ(autoSize->mainCamera.Get(), &camera);
    EXPECT_EQ(autoSize->defaultOrthoSize, 5.f);
    EXPECT_EQ(autoSize->defaultFieldOfView, 60.f);
    EXPECT_EQ(templateCamera.orthographicSize, 5.f) << "the template never woke";

    LogCapture log;
    // Created active and without a camera, so the missing reference is reported straight away,
    // with the object's name.
    GameObject::Create("Loose")->AddComponent<AutoSizeCamera>();
    EXPECT_TRUE(log.HasError("AutoSizeCamera on 'Loose': mainCamera is not set"));
}

TEST_F(ScreenMathTest, PivotMovesWithoutMovingTheRectangle) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax;
        Vector3 scale;
        Vector3 eulerAngles;
    };
    const Case cases[] = {
        {"point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, Vector3(1.f), Vector3(0.f)},
        {"stretched anchors", {0.2f, 0.f}, {0.8f, 1.f}, Vector3(1.f), Vector3(0.f)},
        {"scaled and turned", {0.5f, 0.5f}, {0.5f, 0.5f}, {2.f, 3.f, 1.f}, {0.f, 0.f, 30.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = MakeRect({10.f, 20.f}, {100.f, 50.f});
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.transform().SetLocalScale(c.scale);
        rect.transform().SetLocalEulerAngles(c.eulerAngles);
        // World corners take in anchors, scale and rotation, so comparing all four catches a shift
        // that the local position alone would hide.
        const std::array<Vector3, 4> before = rect.WorldCorners();
        CanvasUIExtension::SetPivot(&rect, {0.f, 1.f});
        EXPECT_EQ(rect.Pivot(), Vector2(0.f, 1.f));
        const std::array<Vector3, 4> after = rect.WorldCorners();
        for (size_t i = 0; i < before.size(); ++i)
            ExpectNear(after[i], before[i], kTolerance);
    }
    // Plain rectangles: local position −= size × (old pivot − new pivot).
    RectTransform& plain = MakeRect({10.f, 20.f}, {100.f, 50.f});
    // The pivot goes from (0.5, 0.5) to (0, 1), a difference of (0.5, −0.5). Times the size this
    // is (50, −25), so the position moves from (10, 20) to (−40, 45).
    CanvasUIExtension::SetPivot(&plain, {0.f, 1.f});
    ExpectNear(plain.transform().LocalPosition(), {-40.f, 45.f, 0.f}, kTolerance);
    // A null rectangle is accepted and ignored.
    CanvasUIExtension::SetPivot(nullptr, {0.f, 1.f});
}

TEST_F(ScreenMathTest, WorldPointsAsCanvasAnchorPositions) {
    // Half a unit per canvas unit: the canvas is 640 × 360 on the 1280 × 720 screen.
    canvas->scaleFactor = 2.f;
    Camera& camera = MakeCamera("View");
    camera.orthographic = true;
    camera.orthographicSize = 5.f;
    camera.transform().SetPosition({0.f, 0.f, -10.f});
    // Viewport (0.75, 0.25): half the view's half-width right of centre, half its half-height below.
    const Vector3 world{40.f / 9.f, -2.5f, 0.f};
    const RectTransform& canvasRect = *canvas->gameObject().GetComponent<RectTransform>();
    // The view is 160/9 wide, so x = 40/9 is 0.75 of the way across, and 0.75 × 640 − 320 = 160.
    // In y, −2.5 is a quarter of the way up, and 0.25 × 360 − 180 = −90.
    const Vector2 anchored = CanvasUIExtension::ConvertToCanvasAnchorPos(world, camera, canvasRect);
    EXPECT_NEAR(anchored.x, 160.f, kTolerance);
    EXPECT_NEAR(anchored.y, -90.f, kTolerance);
}

TEST_F(ScreenMathTest, SpritesAndAlpha) {
    auto* image = MakeRect({0.f, 0.f}, {10.f, 10.f}).gameObject().AddComponent<engine::Image>();
    // The pixel buffer holds four bytes for each of the 64 × 32 pixels.
    auto sprite = std::make_shared<engine::Sprite>(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255));
    CanvasUIExtension::SetSprite(*image, sprite);
    EXPECT_EQ(image->sprite, sprite);
    // Setting the sprite also resizes the rectangle, from 10 × 10 to the sprite's own pixel size.
    EXPECT_EQ(image->rectTransform().Rect().Size(), Vector2(64.f, 32.f));

    image->color = {0.2f, 0.4f, 0.6f, 1.f};
    // Only the fourth channel changes; red, green and blue keep their values, both for UI images
    // and for sprite renderers.
    CanvasUIExtension::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->color, engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    auto* renderer = GameObject::Create("Icon")->AddComponent<engine::SpriteRenderer>();
    renderer->color = {0.1f, 0.3f, 0.5f, 0.7f};
    CanvasUIExtension::SetAlpha(*renderer, 0.f);
    EXPECT_EQ(renderer->color, engine::Color(0.1f, 0.3f, 0.5f, 0.f));
}

TEST_F(ScreenMathTest, TouchesByFingerAndOverTheUI) {
    // A button-sized image in the middle of the screen.
    MakeRect({0.f, 0.f}, {200.f, 200.f}).gameObject().AddComponent<engine::Image>();
    engine::Touch found;
    // Starts with values that no lookup here returns, as do the two variables below, so the checks
    // prove that the hook really wrote them.
    engine::Touch missing{7, {5.f, 5.f}};
    Vector3 first{-1.f};
    bool overUI = true;
    // Runs during each tick and overwrites all four results, so the checks after a tick see that
    // frame's answers only.
    engine.AddHook(engine::FramePhase::Tweens, [&] {
        found = GestureExtension::GetTouchByFingerID(4);
        missing = GestureExtension::GetTouchByFingerID(9);
        first = GestureExtension::TouchPosition();
        overUI = GestureExtension::IsPointerOverUI();
    });
    engine.Tick();
    // With no finger down the position is zero and nothing counts as over the UI.
    EXPECT_EQ(first, Vector3(0.f));
    EXPECT_FALSE(overUI);

    engine::InputSystem::BeginTouch(2, {10.f, 20.f});
    engine.Tick();
    EXPECT_FALSE(overUI) << "a finger off the image";
    engine::InputSystem::BeginTouch(4, {640.f, 360.f});
    engine.Tick();
    EXPECT_EQ(found.fingerId, 4);
    EXPECT_EQ(found.position, Vector2(640.f, 360.f));
    // An unknown finger id gives a default touch with id 0 at the origin, so callers can't tell it
    // from a real finger 0 by the id alone.
    EXPECT_EQ(missing.fingerId, 0);
    EXPECT_EQ(missing.position, Vector2(0.f, 0.f));
    // The position still follows finger 2, the first one down, while the UI test also looks at
    // later fingers.
    EXPECT_EQ(first, Vector3(10.f, 20.f, 0.f));
    EXPECT_TRUE(overUI) << "the second finger is on the image";

    engine::InputSystem::EndTouch(4, {640.f, 360.f});
    engine.Tick();
    // Finger 4 has been lifted and finger 2 is still down, but off the image.
    EXPECT_FALSE(overUI);
}

TEST_F(ScreenMathTest, LinePointsAsKept) {
    auto* line = GameObject::Create("Beam")->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    // Moves the object away from the origin, so points converted to world space would show up
    // shifted by 5 in x. Both getters must return the points just as they were set.
    line->transform().SetPosition({5.f, 0.f, 0.f});
    const std::vector<Vector3> points{{0.f, 0.f, 0.f}, {1.f, 2.f, 3.f}, {4.f, 5.f, 6.f}};
    line->SetPositions(points);
    EXPECT_EQ(VornExtension::LineRendererExtension::GetPoints(*line), points);
    EXPECT_EQ(VornExtension::LineRendererExtension::ListPosition(*line), points);
}

}  // namespace
