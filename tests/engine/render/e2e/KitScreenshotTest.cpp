// The shared screen kit drawn in a real window: the sample screen's panel, buttons, ring and coin counter
// show in their colours, with their text and icons. Needs a display, like the window test beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/render/internal/PngLoader.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/e2e/ExpectPixel.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

TEST(WindowScreenshot, TheKitSampleScreenDrawsItsRoundedPanelsButtonsAndIcons) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display; ctest runs this under xvfb-run (label e2e)";
    ASSERT_TRUE(Window::Create(WindowOptions{.vsync = false}));
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "kit_sample.png";
    std::filesystem::remove(file);
    {
        Engine engine;
        LogCapture log;
        RegisterModuleTypes();
        RenderSystem::Install(engine);
        UiSystem::Install(engine);
        Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        const GameObject* sample = Resources::LoadPrefab("GUI/Kit/KitSample");
        ASSERT_NE(sample, nullptr);
        Instantiate(*sample);
        RenderSystem::RequestScreenshot(file, 2);
        for (int i = 0; i < 3; ++i) {
            engine.Tick();
            Window::Swap();
        }
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    Window::Destroy();

    LogCapture log;
    const std::shared_ptr<Sprite> shot = LoadPng(file, "screenshot");
    ASSERT_NE(shot, nullptr);
    // At 1280 × 720 the canvas is one unit per pixel; the panel is centred 10 units low.
    ExpectPixel(*shot, 640, 40, 0x4A, 0x7B, 0xD9, "the backdrop", 24);
    ExpectPixel(*shot, 340, 350, 255, 255, 255, "the panel", 24);
    ExpectPixel(*shot, 470, 220, 0x34, 0xC7, 0x59, "the revive button, left of its label", 24);
    ExpectPixel(*shot, 450, 630, 0xFF, 0x7A, 0x45, "the title ribbon, left of its title", 24);
    ExpectPixel(*shot, 58, 650, 0xFF, 0xC9, 0x3C, "the coin", 24);
    // The ring's sweep covers the first 62 % clockwise from the top: the right side, not the upper left.
    ExpectPixel(*shot, 640 + 75, 390, 0xFF, 0x7A, 0x45, "the ring's sweep", 24);
    ExpectPixel(*shot, 640 - 60, 390 + 50, 0xE4, 0xE9, 0xF2, "the ring's empty track", 24);
    // The drop shadow darkens the backdrop just under the panel.
    const Color backdrop = shot->GetPixel(640, 40), underPanel = shot->GetPixel(640, 350 - 280 - 8);
    EXPECT_LT(underPanel.b, backdrop.b - 0.05f) << "a shadow under the panel";
}

}  // namespace
