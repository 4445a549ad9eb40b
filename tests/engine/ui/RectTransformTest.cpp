/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a screen
 * rectangle. The first tests cover layout under a canvas scaler and the scale factor by itself.
 * The later ones change a parent, move a Transform directly or by a tween, and check that the
 * anchored position and the rectangle agree with the result. Coordinates grow to the right and
 * upwards, and the tests without a scaler count from a screen centre of (640, 360).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

constexpr float kRectTolerance = 1e-3f;

// Compares each side on its own, so a failure shows which of the four numbers is off; what names
// the case in the message.
void ExpectRect(const ScreenRect& actual, const ScreenRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kRectTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kRectTolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, kRectTolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, kRectTolerance) << what;
}

class RectTransformTest : public UiTestWorld {};

// Point and stretch anchors under a canvas scaler that blends width and height evenly, on a landscape
// and a portrait screen. Expected rectangles are in canvas units over a canvas of W × H units; the
// screen rectangle is that times the scale.
TEST_F(RectTransformTest, AnchorsAndPivotsLayOutUnderTheScaler) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        // A function rather than a fixed rectangle, because the canvas size in units differs
        // between the two screens.
        std::function<ScreenRect(float W, float H)> expected;
    };
    const std::vector<Case> cases{
        {"centre point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         [](float W, float H) {
             // The pivot sits at the canvas centre, so half of the 100 × 50 size lies on either
             // side of it.
             return ScreenRect{W / 2 - 50, H / 2 - 25, 100, 50};
         }},
        {"full stretch inset 10",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         [](float W, float H) {
             // Size delta is added to the span between the anchors: W - 20 wide. The centred pivot
             // shares the missing 20 equally, which leaves 10 on each side.
             return ScreenRect{10, 10, W - 20, H - 20};
         }},
        {"top right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {40, 40},
         [](float W, float H) {
             // The pivot is the rectangle's own top right corner, 5 in from the canvas corner, so
             // the left edge is at W - 5 - 40 = W - 45.
             return ScreenRect{W - 45, H - 45, 40, 40};
         }},
        {"bottom bar",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 8},
         {0, 30},
         [](float W, float) {
             // The anchors span the width but meet at the bottom, so the width is W + 0 while the
             // height is the size delta itself.
             return ScreenRect{0, 8, W, 30};
         }},
        {"left column, pivot off centre",
         {0, 0},
         {0, 1},
         {0, 0.25f},
         {12, 0},
         {60, -100},
         [](float, float H) {
             // The height is H - 100. The pivot lies a quarter of the way up both the canvas and
             // the rectangle, so the bottom edge is at 0.25 H - 0.25 (H - 100) = 25.
             return ScreenRect{12, 25, 60, H - 100};
         }},
    };
    struct ScreenCase {
        int width, height;
        float scale;  // sqrt((w / 800) * (h / 600)) for an even blend
    };
    // The landscape screen has ratios 2 and 1.5, giving a scale of about 1.732 and a canvas of
    // about 924 × 520 units. The portrait one has ratios 1 and 2, giving about 1.414 and 566 ×
    // 849.
    for (const ScreenCase screen :
         {ScreenCase{1600, 900, std::sqrt(2.f * 1.5f)}, ScreenCase{800, 1200, std::sqrt(1.f * 2.f)}}) {
        Screen::SetSize(screen.width, screen.height);
        Canvas* canvas = MakeCanvas("Screen");
        auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {800, 600};
        scaler->matchWidthOrHeight = 0.5f;
        const float W = static_cast<float>(screen.width) / screen.scale;
        const float H = static_cast<float>(screen.height) / screen.scale;
        for (const Case& c : cases) {
            // The zero position and size are placeholders; the four setters below replace them
            // with the case's values.
            RectTransform* rect = MakeRect(c.name, *canvas, {0, 0}, {0, 0});
            rect->SetAnchors(c.anchorMin, c.anchorMax);
            rect->SetPivot(c.pivot);
            rect->SetSizeDelta(c.sizeDelta);
            rect->SetAnchoredPosition(c.anchoredPosition);
            const ScreenRect canvasUnits = c.expected(W, H);
            ExpectRect(rect->GetScreenRect(),
                       {canvasUnits.x * screen.scale, canvasUnits.y * screen.scale,
                        canvasUnits.width * screen.scale, canvasUnits.height * screen.scale},
                       std::string(c.name) + " on " + std::to_string(screen.width) + "x" +
                           std::to_string(screen.height));
        }
        // The canvas goes before the screen changes size, so each screen is tested with a canvas
        // and scaler of its own.
        GameObject::DestroyNow(&canvas->gameObject());
    }
}

TEST_F(RectTransformTest, ScalerMatchesWidthOrHeight) {
    struct Case {
        float match;
        int width, height;
        float scale;
    };
    // Not attached to any object: ScaleFactorFor is given the screen size, so the formula can be
    // tested without a canvas.
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {720, 1280};
    // 1080 × 1920 is 1.5 times the reference both ways, so the match value makes no difference. At
    // 1200 × 1920 the width gives 1.667 and the height 1.5. The last case has ratios 2 and 1, and
    // an even blend gives sqrt(2), about 1.414, not their average of 1.5.
    for (const Case c :
         {Case{0, 1080, 1920, 1.5f}, Case{1, 1080, 1920, 1.5f}, Case{0, 1200, 1920, 1200.f / 720},
          Case{1, 1200, 1920, 1.5f}, Case{0.5f, 1440, 1280, std::sqrt(2.f)}}) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.width, c.height), c.scale, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    // In this mode the factor is the fixed scaleFactor, whatever the screen size or reference
    // resolution.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    EXPECT_EQ(scaler.ScaleFactorFor(1080, 1920), 2.f);
}

// The anchored position survives a resize of the parent; moving the Transform (as a tween does) moves the
// anchored position with it.
TEST_F(RectTransformTest, TransformAndAnchoredPositionStayInStep) {
    Canvas* canvas = MakeCanvas("Screen");
    RectTransform* panel = MakeRect("Panel", *canvas, {0, 0}, {400, 200});
    RectTransform* badge = MakeRect("Badge", *panel, {-10, -10}, {20, 20});
    badge->SetAnchors({1, 1}, {1, 1});
    // Set after the anchors, so that the 10 units inwards count from the panel's top right corner.
    badge->SetAnchoredPosition({-10, -10});
    EXPECT_NEAR(badge->transform().Position().x, 640 + 200 - 10, kRectTolerance);

    // The panel grows equally to both sides of its centre, so its right edge moves from 840 to 940
    // and carries the badge along.
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    EXPECT_EQ(badge->AnchoredPosition(), Vector2(-10, -10));
    // The badge's centre is at 640 + 300 - 10 = 930, and its left edge is half its width, another
    // 10, before that.
    EXPECT_NEAR(badge->GetScreenRect().x, 640 + 300 - 10 - 10, kRectTolerance);

    // The position is read back against the panel's corner at (940, 460), which gives an anchored
    // position of (-840, -360).
    badge->transform().SetPosition({100, 100, 0});
    EXPECT_NEAR(badge->AnchoredPosition().x, 100 - (640 + 300), kRectTolerance);
    EXPECT_NEAR(badge->AnchoredPosition().y, 100 - (360 + 100), kRectTolerance);

    // A stretched child keeps its margins through offsets.
    RectTransform* fill = MakeRect("Fill", *panel, {0, 0}, {0, 0});
    fill->SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the panel's corners: 600 - 5 - 15 leaves a width of 580, and 200 -
    // 5 - 5 a height of 190.
    fill->SetOffsetMin({5, 5});
    fill->SetOffsetMax({-15, -5});
    ExpectRect(fill->GetScreenRect(), {640 - 300 + 5, 360 - 100 + 5, 580, 190}, "offsets");
}

TEST_F(RectTransformTest, TweenOfTheTransformMovesTheRectangle) {
    Canvas* canvas = MakeCanvas("Screen");
    RectTransform* icon = MakeRect("Icon", *canvas, {0, 0}, {10, 10});
    Tweens::Move(icon->transform(), {100, 200, 0}, 0.1f).SetEase(Ease::Linear).SetUpdate(true);
    engine.RunFrames(10);
    // The tween moves the pivot to (100, 200), and the 10 × 10 icon extends 5 to each side of it.
    ExpectRect(icon->GetScreenRect(), {95, 195, 10, 10}, "after the tween");
    EXPECT_NEAR(icon->AnchoredPosition().x, 100 - 640, kRectTolerance);
}

}  // namespace
