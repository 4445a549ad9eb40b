/*
 * Loads a screen written as JSON and checks it from parsing to use. The fixture writes the prefab
 * under a temporary directory and makes that the resource root. The test then loads it,
 * instantiates a copy, and checks its layout, its component values and the references between its
 * objects. Last, it taps the button and reads the joystick's settings.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FixedJoystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

// A screen authored as content: a canvas with a scaler, a tinted button with a rich label, a joystick.
constexpr const char* kScreen = R"({"type": "Prefab", "root": {
  "name": "ShopGUI",
  "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 3},
                 {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [640, 360],
                  "matchWidthOrHeight": 1}],
  "children": [
    {"name": "buyButton",
     "components": [{"type": "RectTransform", "sizeDelta": [100, 40], "anchoredPosition": [0, -50]},
                    {"type": "Image", "color": "#FF0000", "imageType": "Filled", "fillMethod": "Horizontal",
                     "fillAmount": 0.5},
                    {"type": "Button", "transition": "ColorTint", "colors": {"pressedColor": "#808080"},
                     "targetGraphic": {"object": "ShopGUI/buyButton"}}],
     "children": [{"name": "label",
                   "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                   "sizeDelta": [0, 0]},
                                  {"type": "Text", "text": "<color=#FFFF00>Buy</color>", "fontSize": 24,
                                   "alignment": "MiddleCenter", "raycastTarget": false}]}]},
    {"name": "Stick",
     "components": [{"type": "RectTransform", "sizeDelta": [150, 150], "anchoredPosition": [-200, 0]},
                    {"type": "Image", "color": "#FFFFFF00"},
                    {"type": "FixedJoystick", "handleRange": 0.8, "axisOptions": "Horizontal",
                     "background": {"object": "ShopGUI/Stick/Back"},
                     "handle": {"object": "ShopGUI/Stick/Back/Knob"}}],
     "children": [{"name": "Back", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}],
                   "children": [{"name": "Knob",
                                 "components": [{"type": "RectTransform", "sizeDelta": [30, 30]}]}]}]}
  ]}})";

class ScreenPrefabTest : public UiTestWorld {
  protected:
    ScreenPrefabTest() {
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        root = std::filesystem::temp_directory_path() / ("roomrun-ui-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "GUI");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(root / "GUI" / "ShopGUI.json") << kScreen;
        Resources::SetRoot(root);
    }
    ~ScreenPrefabTest() override {
        // With an error code remove_all reports failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
};

TEST_F(ScreenPrefabTest, AuthoredScreenLoadsLaysOutAndWorks) {
    // Drops what set-up may have logged, so the error check below covers only this test's own
    // loading and instantiation.
    log.Clear();
    EXPECT_TRUE(TypeRegistry::Verify());
    GameObject* prefab = Resources::LoadPrefab("GUI/ShopGUI");
    ASSERT_NE(prefab, nullptr);
    GameObject* screen = Instantiate(*prefab);
    // The lookups below use paths that begin with ShopGUI, so the copy's root must carry exactly
    // that name.
    screen->SetName("ShopGUI");
    // front() is evaluated only if the check fails, so it is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    // 720 pixels high over 360 units: two pixels per unit.
    GameObject* buy = UiQuery::Find("ShopGUI/buyButton");
    ASSERT_NE(buy, nullptr);
    // The 100 × 40 units become 200 × 80 pixels. The offset of -50 units puts the centre at (640,
    // 260), so the lower left corner is at (540, 220).
    EXPECT_EQ(buy->GetComponent<RectTransform>()->GetScreenRect(), (ScreenRect{540, 220, 200, 80}));
    auto* image = buy->GetComponent<Image>();
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillAmount, 0.5f);
    auto* button = buy->GetComponent<Button>();
    // The JSON names only the object; the reference must resolve to the Image on it, and to the
    // copy's Image rather than the prefab's.
    EXPECT_EQ(button->targetGraphic.Get(), image) << "the copy's reference points into the copy";
    // Hex 80 is 128, and a colour written without an alpha part is fully opaque.
    EXPECT_EQ(button->colors.pressedColor, Color(128 / 255.f, 128 / 255.f, 128 / 255.f, 1));
    EXPECT_EQ(UiQuery::Find("ShopGUI/buyButton/label")->GetComponent<Text>()->PlainText(), "Buy");

    int clicks = 0;
    const auto clicked = button->onClick.Add([&] { ++clicks; });
    EXPECT_TRUE(UiQuery::Tap("ShopGUI/buyButton"));
    EXPECT_EQ(clicks, 1);

    engine.Tick();
    auto* stick = UiQuery::Find("ShopGUI/Stick")->GetComponent<FixedJoystick>();
    EXPECT_EQ(stick->HandleRange(), 0.8f);
    EXPECT_EQ(stick->axisOptions, AxisOptions::Horizontal);
    // Stops the test here if the reference is empty, since the next check follows it.
    ASSERT_NE(stick->handle.Get(), nullptr);
    // The handle must lie below the instantiated screen; one still pointing into the prefab would
    // fail here.
    EXPECT_TRUE(stick->handle->transform().IsChildOf(screen->transform()));
}

}  // namespace
