// Draws a small scene in a real window and checks the screenshot's pixels. Needs a display: ctest runs it
// under xvfb-run (label e2e); elsewhere it is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"
#include "engine/render/internal/PngLoader.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

void AddBox(const Vector3& position, float size, const Color& color) {
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition(position);
    box->transform().SetLocalScale(Vector3(size));
    box->AddComponent<MeshFilter>()->primitive = PrimitiveType::Box;
    auto material = std::make_shared<Material>();
    material->color = color;
    box->AddComponent<MeshRenderer>()->material = material;
}

// Red, green and blue in 0..255 at a pixel counted from the bottom left.
void ExpectPixel(const Sprite& shot, int x, int y, int r, int g, int b, const char* what) {
    const Color c = shot.GetPixel(x, y);
    constexpr float tolerance = 40.f / 255.f;
    EXPECT_NEAR(c.r, r / 255.f, tolerance) << what;
    EXPECT_NEAR(c.g, g / 255.f, tolerance) << what;
    EXPECT_NEAR(c.b, b / 255.f, tolerance) << what;
}

TEST(WindowScreenshot, ARedBoxOnABlueSkyWithTheUiOnTop) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display; ctest runs this under xvfb-run (label e2e)";
    ASSERT_TRUE(Window::Create(WindowOptions{.vsync = false}));
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "render_e2e.png";
    std::filesystem::remove(file);
    {
        Engine engine;
        LogCapture log;
        RenderSystem::Install(engine);
        ASSERT_EQ(Screen::Width(), 1280);
        ASSERT_EQ(Screen::Height(), 720);

        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->AddComponent<Camera>();
        GameObject* sun = GameObject::Create("Sun");
        sun->transform().SetEulerAngles({30.f, 0.f, 0.f});
        sun->AddComponent<Light>();
        auto* look = GameObject::Create("Look")->AddComponent<RenderSettings>();
        look->skybox = std::make_shared<Material>();
        look->skybox->color = {0.f, 0.f, 1.f, 1.f};
        look->skybox->SetColor(Material::kHorizonColor, {0.f, 0.f, 1.f, 1.f});

        AddBox({0.f, 0.f, 5.f}, 2.f, {1.f, 0.f, 0.f, 1.f});
        AddBox({3.f, 0.f, 8.f}, 1.f, {1.f, 1.f, 0.f, 1.f});
        engine.AddHook(
            FramePhase::Render,
            [] {
                UiDrawList::Current().AddQuad({0.f, 0.f, 100.f, 100.f}, {0.f, 1.f, 0.f, 1.f});
            },
            RenderSystem::kSceneOrder + 1);

        RenderSystem::RequestScreenshot(file, 2);
        for (int i = 0; i < 3; ++i) {
            engine.Tick();
            Window::Swap();
        }
        EXPECT_FALSE(RenderSystem::ScreenshotPending());
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    Window::Destroy();

    LogCapture log;
    const std::shared_ptr<Sprite> shot = LoadPng(file, "screenshot");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    ExpectPixel(*shot, 640, 360, 255, 0, 0, "the red box in the middle");
    ExpectPixel(*shot, 640, 700, 0, 0, 255, "the sky above it");
    ExpectPixel(*shot, 874, 360, 255, 255, 0, "the box at +X shows on the right");
    ExpectPixel(*shot, 406, 360, 0, 0, 255, "nothing at −X");
    ExpectPixel(*shot, 50, 50, 0, 255, 0, "the UI quad over the scene, bottom left");
}

}  // namespace
