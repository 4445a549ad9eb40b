/*
 * Checks the screen helpers against numbers worked out by hand: camera ratios and sizes, pivot and
 * canvas positions, and touches found by finger. Most are static functions called directly. The
 * camera component and the touch lookup need an engine, and touches are read from inside a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "extension/AutoSizeCamera.h"
#include "extension/CameraExtension.h"
#include "extension/CanvasUIExtension.h"
#include "extension/GestureExtension.h"
#include "tests/support/LogCapture.h"

using engine::Vector2;
using engine::Vector3;
using VornExtension::AutoSizeMatchType;
using VornExtension::CameraExtension;
using VornExtension::CanvasUIExtension;
using VornExtension::GestureExtension;

TEST(ScreenMathTest, CameraRatiosFollowTheMatchedSide) {
    engine::Engine engine;
    // An orthographic size is half the height: 2 × 5 = 10 high, and 10 × 16/9 = 160/9 wide.
    const Vector2 size = CameraExtension::GetSize(5.f, 16.f / 9.f);
    EXPECT_FLOAT_EQ(size.x, 160.f / 9.f);
    EXPECT_FLOAT_EQ(size.y, 10.f);
    EXPECT_FLOAT_EQ(CameraExtension::GetCurrentRatio(AutoSizeMatchType::Width, {1280.f, 720.f}), 16.f / 9.f);
    EXPECT_FLOAT_EQ(CameraExtension::GetDefaultRatio(AutoSizeMatchType::Height, {1280.f, 720.f}), 9.f / 16.f);
    // Matching by width divides the current aspect by the reference one: (2400/1080) / (1920/1080)
    // = 1.25. Matching by height uses the inverse, 0.8.
    EXPECT_FLOAT_EQ(
        CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Width, {1920.f, 1080.f}, {2400.f, 1080.f}),
        1.25f);
    EXPECT_FLOAT_EQ(
        CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Height, {1920.f, 1080.f}, {2400.f, 1080.f}),
        0.8f);

    auto* autoSize = engine::GameObject::Create("Camera")->AddComponent<VornExtension::AutoSizeCamera>();
    float orthographicSize = 5.f;
    float fieldOfView = 60.f;
    // Fit overwrites both arguments with the value times 1.25, giving 6.25 and 75, and keeps the
    // values passed in as the defaults.
    autoSize->Fit(orthographicSize, fieldOfView, {2400.f, 1080.f});
    EXPECT_FLOAT_EQ(orthographicSize, 6.25f);
    EXPECT_FLOAT_EQ(fieldOfView, 75.f);
    EXPECT_EQ(autoSize->defaultOrthoSize, 5.f);
    EXPECT_EQ(autoSize->defaultFieldOfView, 60.f);
}

TEST(ScreenMathTest, AScreenWithoutAreaLeavesSizesAlone) {
    engine::Engine engine;
    LogCapture log;
    // Either size without area would make the ratio meaningless or divide by zero, so the neutral
    // factor 1 comes back along with an error.
    EXPECT_EQ(CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Width, {1920.f, 1080.f}, {0.f, 0.f}),
              1.f);
    EXPECT_EQ(
        CameraExtension::GetSizeRatioByScreen(AutoSizeMatchType::Height, {1920.f, -5.f}, {800.f, 600.f}),
        1.f);
    EXPECT_TRUE(log.HasError("current screen size 0 x 0"));
    EXPECT_TRUE(log.HasError("reference screen size 1920 x -5"));
}

TEST(ScreenMathTest, PivotMovesWithoutMovingTheRectangle) {
    CanvasUIExtension::Rect rect{{10.f, 20.f, 5.f}, {100.f, 50.f}, {0.5f, 0.5f}};
    // The pivot moves by (-0.5, 0.5) of a 100 × 50 size, so the position shifts by (-50, 25) from
    // (10, 20) to (-40, 45); z is kept.
    CanvasUIExtension::SetPivot(&rect, {0.f, 1.f});
    EXPECT_EQ(rect.localPosition, Vector3(-40.f, 45.f, 5.f));
    EXPECT_EQ(rect.pivot, Vector2(0.f, 1.f));
    CanvasUIExtension::SetPivot(nullptr, {0.f, 1.f});
    // The canvas origin is its centre: (0.75 - 0.5) × 800 = 200 and (0.25 - 0.5) × 600 = -150.
    EXPECT_EQ(CanvasUIExtension::ConvertToCanvasAnchorPos({0.75f, 0.25f, 10.f}, {800.f, 600.f}),
              Vector2(200.f, -150.f));
}

TEST(ScreenMathTest, TouchesByFinger) {
    engine::Engine engine;
    engine::InputSystem::Install(engine);
    engine::Touch found;
    // Starts with nonzero values so that the zeros expected later prove the lookup of an absent
    // finger returned an empty touch.
    engine::Touch missing{7, {5.f, 5.f}};
    Vector3 first{-1.f};
    engine.AddHook(engine::FramePhase::Tweens, [&] {
        found = GestureExtension::GetTouchByFingerID(4);
        missing = GestureExtension::GetTouchByFingerID(9);
        first = GestureExtension::TouchPosition();
    });
    engine.Tick();
    EXPECT_EQ(first, Vector3(0.f));
    engine::InputSystem::BeginTouch(2, {10.f, 20.f});
    engine::InputSystem::BeginTouch(4, {30.f, 40.f});
    engine.Tick();
    EXPECT_EQ(found.fingerId, 4);
    EXPECT_EQ(found.position, Vector2(30.f, 40.f));
    EXPECT_EQ(missing.fingerId, 0);
    EXPECT_EQ(missing.position, Vector2(0.f, 0.f));
    EXPECT_EQ(first, Vector3(10.f, 20.f, 0.f));
}
