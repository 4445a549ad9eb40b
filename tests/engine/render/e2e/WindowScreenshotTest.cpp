// Draws a small scene in a real window and checks the screenshot's pixels. Needs a display: ctest runs it
// under xvfb-run (label e2e); elsewhere it is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/Window.h"
#include "engine/render/internal/PngLoader.h"
#include "tests/engine/render/e2e/ExpectPixel.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

Material& AddShape(const Vector3& position, float size, const Color& color,
                   PrimitiveType shape = PrimitiveType::Box) {
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition(position);
    box->transform().SetLocalScale(Vector3(size));
    box->AddComponent<MeshFilter>()->primitive = shape;
    auto material = std::make_shared<Material>();
    material->color = color;
    box->AddComponent<MeshRenderer>()->material = material;
    return *material;
}

void AddBox(const Vector3& position, float size, const Color& color) {
    AddShape(position, size, color);
}

// A lit, fogged, textured and see-through scene under a sky, with UI on top, drawn in a window with an
// OpenGL ES 3.0 context or a desktop one; the picture of its third frame.
std::shared_ptr<Sprite> DrawTestScene(bool gles, const std::filesystem::path& file) {
    std::filesystem::remove(file);
    if (!Window::Create(WindowOptions{.vsync = false, .gles = gles})) return nullptr;
    EXPECT_EQ(Window::IsEs(), gles);
    {
        Engine engine;
        LogCapture log;
        RenderSystem::Install(engine);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0.f, 2.f, -4.f});
        cameraObject->transform().SetEulerAngles({15.f, 0.f, 0.f});
        cameraObject->AddComponent<Camera>();
        GameObject* sun = GameObject::Create("Sun");
        sun->transform().SetEulerAngles({40.f, 30.f, 0.f});
        sun->AddComponent<Light>();
        auto* look = GameObject::Create("Look")->AddComponent<RenderSettings>();
        look->fog = true;
        look->fogStartDistance = 5.f;
        look->fogEndDistance = 30.f;
        look->skybox = std::make_shared<Material>();
        look->skybox->color = {0.2f, 0.4f, 0.9f, 1.f};
        look->skybox->SetColor(Material::kHorizonColor, {0.9f, 0.9f, 1.f, 1.f});

        std::vector<std::uint8_t> checker(8 * 8 * 4, 255);
        for (int i = 0; i < 64; ++i)
            if ((i % 8 + i / 8) % 2) checker[i * 4] = checker[i * 4 + 1] = 60;
        Material& floor = AddShape({0.f, -1.f, 8.f}, 1.f, {1.f, 1.f, 1.f, 1.f}, PrimitiveType::Plane);
        floor.texture = std::make_shared<Texture>(8, 8, std::move(checker));
        floor.textureScale = {4.f, 4.f};
        AddShape({-1.5f, 0.f, 5.f}, 1.5f, {1.f, 0.2f, 0.2f, 1.f});
        AddShape({1.5f, 0.f, 6.f}, 1.5f, {0.2f, 1.f, 0.3f, 1.f}, PrimitiveType::Sphere);
        AddShape({0.f, 0.5f, 14.f}, 3.f, {1.f, 1.f, 0.2f, 1.f}, PrimitiveType::Cylinder);
        AddShape({0.f, 0.f, 3.f}, 1.f, {0.3f, 0.3f, 1.f, 0.5f});
        engine.AddHook(
            FramePhase::Render,
            [] {
                UiDrawList::Current().AddQuad({20.f, 20.f, 200.f, 80.f}, {0.f, 0.f, 0.f, 0.6f});
                UiDrawList::Current().AddText("Roomrun 123", 32, {1.f, 1.f, 1.f, 1.f},
                                              {20.f, 20.f, 200.f, 80.f}, TextAnchor::MiddleCenter);
            },
            RenderSystem::kSceneOrder + 1);
        RenderSystem::RequestScreenshot(file, 2);
        for (int i = 0; i < 3; ++i) {
            engine.Tick();
            Window::Swap();
        }
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    Window::Destroy();
    LogCapture log;
    return LoadPng(file, "screenshot");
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
    ExpectPixel(*shot, 640, 360, 255, 0, 0, "the red box in the middle", 40);
    ExpectPixel(*shot, 640, 700, 0, 0, 255, "the sky above it", 40);
    ExpectPixel(*shot, 874, 360, 255, 255, 0, "the box at +X shows on the right", 40);
    ExpectPixel(*shot, 406, 360, 0, 0, 255, "nothing at −X", 40);
    ExpectPixel(*shot, 50, 50, 0, 255, 0, "the UI quad over the scene, bottom left", 40);
}

// A run may ask for several pictures at once (the --screenshot option and an input script's): each is taken
// at its own frame, whatever order they were asked in, and one asked for a frame never reached stays pending.
TEST(WindowScreenshot, EveryRequestedPictureIsTakenAtItsOwnFrame) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display; ctest runs this under xvfb-run (label e2e)";
    ASSERT_TRUE(Window::Create(WindowOptions{.vsync = false}));
    const std::filesystem::path folder = ::testing::TempDir();
    const std::filesystem::path second = folder / "render_frame_2.png", first = folder / "render_frame_1.png",
                                never = folder / "render_frame_9.png";
    for (const auto& file : {first, second, never})
        std::filesystem::remove(file);
    {
        Engine engine;
        LogCapture log;
        RenderSystem::Install(engine);
        // The UI quad is red in frame 1 and green in frame 2.
        engine.AddHook(
            FramePhase::Render,
            [] {
                const bool red = Time::FrameCount() == 1;
                UiDrawList::Current().AddQuad({0.f, 0.f, 100.f, 100.f},
                                              {red ? 1.f : 0.f, red ? 0.f : 1.f, 0.f, 1.f});
            },
            RenderSystem::kSceneOrder + 1);
        RenderSystem::RequestScreenshot(second, 2);
        RenderSystem::RequestScreenshot(never, 9);
        RenderSystem::RequestScreenshot(first, 1);
        for (int i = 0; i < 3; ++i) {
            engine.Tick();
            Window::Swap();
        }
        EXPECT_EQ(RenderSystem::PendingScreenshots(), std::vector<std::filesystem::path>{never});
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    Window::Destroy();
    LogCapture log;
    const struct {
        std::filesystem::path file;
        int r, g;
    } cases[] = {{first, 255, 0}, {second, 0, 255}};
    for (const auto& c : cases) {
        const std::shared_ptr<Sprite> shot = LoadPng(c.file, "screenshot");
        ASSERT_NE(shot, nullptr) << c.file;
        ExpectPixel(*shot, 50, 50, c.r, c.g, 0, c.file.c_str(), 40);
    }
    EXPECT_FALSE(std::filesystem::exists(never));
}

TEST(WindowScreenshot, OpenGlEsDrawsWhatDesktopGlDraws) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display; ctest runs this under xvfb-run (label e2e)";
    const std::filesystem::path folder = ::testing::TempDir();
    const std::shared_ptr<Sprite> desktop = DrawTestScene(false, folder / "render_desktop.png");
    const std::shared_ptr<Sprite> es = DrawTestScene(true, folder / "render_es.png");
    ASSERT_NE(desktop, nullptr);
    ASSERT_NE(es, nullptr) << "no OpenGL ES 3.0 window";
    ASSERT_EQ(es->Width(), desktop->Width());
    ASSERT_EQ(es->Height(), desktop->Height());
    // The same shaders on the same rasteriser: rounding may differ by a step or two on a few edges.
    int differing = 0;
    float largest = 0.f;
    for (int y = 0; y < es->Height(); ++y) {
        for (int x = 0; x < es->Width(); ++x) {
            const Color a = desktop->GetPixel(x, y), b = es->GetPixel(x, y);
            const float d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            largest = std::max(largest, d);
            if (d > 3.f / 255.f) ++differing;
        }
    }
    EXPECT_LE(differing, es->Width() * es->Height() / 1000) << "largest difference " << largest * 255.f;
    // And it is the scene: the lit red box left of the middle, the UI panel over the bottom left.
    ExpectPixel(*es, 530, 380, 237, 60, 60, "the red box", 40);
    ExpectPixel(*es, 30, 30, 97, 97, 107, "the UI panel over the sky", 40);
}

// A lamp of the point-lit floor, and what it adds to a floor point facing up, as the lit program fades it.
struct Lamp {
    Vector3 position;
    Color color;
    float range = 3.f;
    Light* light = nullptr;
};

Vector3 AddedLight(const Lamp& lamp, const Vector3& point) {
    const Vector3 toLamp = lamp.position - point;
    const float squared = glm::dot(toLamp, toLamp);
    const float fade = std::clamp(1.f - squared / (lamp.range * lamp.range), 0.f, 1.f);
    const float facing = std::max(glm::normalize(toLamp).y, 0.f);
    return Vector3(lamp.color.r, lamp.color.g, lamp.color.b) * (fade * fade * facing);
}

// A white floor seen from straight above with no sun, lit by point lamps: a red and a blue one just
// above it (the blue one off at first) and four green ones higher up at its corners, so that five lamps
// reach the floor and the highest green one is left out. Two frames: then red off and blue on.
void CheckPointLitFloor(bool gles) {
    SCOPED_TRACE(gles ? "OpenGL ES" : "desktop GL");
    // At full scale, so that each checked pixel is the floor's own shading, not a filtered one.
    ASSERT_TRUE(Window::Create(WindowOptions{.vsync = false, .gles = gles, .renderScale = 1.f}));
    const std::filesystem::path folder = ::testing::TempDir();
    const std::filesystem::path shots[2] = {folder / "point_lit_before.png", folder / "point_lit_after.png"};
    const Vector3 ambient(0.1f);
    Lamp red{{-2.f, 1.f, 0.f}, {1.f, 0.f, 0.f, 1.f}};
    Lamp blue{{2.f, 1.f, 0.f}, {0.f, 0.f, 1.f, 1.f}};
    std::vector<Lamp> greens;
    for (int i = 0; i < 4; ++i)
        greens.push_back({{i % 2 ? 4.f : -4.f, 2.f + 0.2f * i, i / 2 ? 4.f : -4.f}, {0.f, 1.f, 0.f, 1.f}});
    // Floor points (on the plane's vertices) and the lamps lighting each in the first frame and in the
    // second.
    struct Spot {
        const char* what;
        Vector3 point;
        std::vector<const Lamp*> before, after;
        int x = 0, y = 0;
    };
    std::vector<Spot> spots = {
        {"under the red lamp", red.position - Vector3(0.f, 1.f, 0.f), {&red}, {}},
        {"under the blue lamp", blue.position - Vector3(0.f, 1.f, 0.f), {}, {&blue}},
        {"beyond every lamp's range", {0.f, 0.f, -4.f}, {}, {}},
    };
    for (int i = 0; i < 3; ++i)
        spots.push_back(
            {"under a green lamp", greens[i].position * Vector3(1.f, 0.f, 1.f), {&greens[i]}, {&greens[i]}});
    spots.push_back(
        {"under the fifth and farthest lamp", greens[3].position * Vector3(1.f, 0.f, 1.f), {}, {}});
    {
        Engine engine;
        LogCapture log;
        RenderSystem::Install(engine);
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0.f, 12.f, 0.f});
        cameraObject->transform().SetEulerAngles({90.f, 0.f, 0.f});
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        auto* look = GameObject::Create("Look")->AddComponent<RenderSettings>();
        look->ambientLight = {ambient.r, ambient.g, ambient.b, 1.f};
        AddShape({0.f, 0.f, 0.f}, 1.f, {1.f, 1.f, 1.f, 1.f}, PrimitiveType::Plane);
        // The green lamps are enabled first: keeping the first four found would leave the red one out.
        for (Lamp* lamp : {&greens[0], &greens[1], &greens[2], &greens[3], &red, &blue}) {
            GameObject* object = GameObject::Create("Lamp");
            object->transform().SetPosition(lamp->position);
            lamp->light = object->AddComponent<Light>();
            lamp->light->type = LightType::Point;
            lamp->light->color = lamp->color;
            lamp->light->range = lamp->range;
        }
        blue.light->SetEnabled(false);
        for (Spot& spot : spots) {
            const Vector3 screen = camera->WorldToScreenPoint(spot.point);
            spot.x = static_cast<int>(std::lround(screen.x));
            spot.y = static_cast<int>(std::lround(screen.y));
        }
        for (const std::filesystem::path& shot : shots) {
            std::filesystem::remove(shot);
            RenderSystem::RequestScreenshot(shot, Time::FrameCount());
            engine.Tick();
            Window::Swap();
            // Switched between two frames, as a flickering lamp is: the next frame shows it.
            red.light->SetEnabled(false);
            blue.light->SetEnabled(true);
        }
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
    Window::Destroy();
    LogCapture log;
    for (int frame = 0; frame < 2; ++frame) {
        const std::shared_ptr<Sprite> shot = LoadPng(shots[frame], "screenshot");
        ASSERT_NE(shot, nullptr);
        for (const Spot& spot : spots) {
            SCOPED_TRACE(frame == 0 ? "first frame" : "after switching red off and blue on");
            Vector3 want = ambient;
            for (const Lamp* lamp : frame == 0 ? spot.before : spot.after)
                want += AddedLight(*lamp, spot.point);
            want = glm::min(want, Vector3(1.f)) * 255.f;
            ExpectPixel(*shot, spot.x, spot.y, static_cast<int>(std::lround(want.r)),
                        static_cast<int>(std::lround(want.g)), static_cast<int>(std::lround(want.b)),
                        spot.what, 4);
        }
    }
}

TEST(WindowScreenshot, PointLightsShadeTheFloorNearThemInBothGlKinds) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display; ctest runs this under xvfb-run (label e2e)";
    CheckPointLitFloor(false);
    CheckPointLitFloor(true);
}

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// A quad of `color` blended over `below`.
Vector3 Over(const Vector3& below, const Color& color) {
    return glm::mix(below, Rgb(color), color.a);
}

// Two window-wide dims with quads under, between and over them, then an opaque window-wide quad hiding
// all but what comes after it. When the world is drawn at a fraction of the window the dims ride on its
// scale-up and the quads under them are dimmed in their own colour; at full scale they are drawn as
// quads. The pictures are what blending the list in its order gives, either way.
TEST(WindowScreenshot, WindowWideDimsDarkenOnlyWhatIsUnderThem) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display; ctest runs this under xvfb-run (label e2e)";
    const Color background{0.2f, 0.6f, 0.4f, 1.f}, under{1.f, 0.f, 0.f, 1.f}, firstDim{0.f, 0.f, 0.2f, 0.5f},
        between{1.f, 1.f, 0.f, 0.5f}, texel{0.5f, 1.f, 0.f, 1.f}, secondDim{0.1f, 0.1f, 0.1f, 0.6f},
        over{1.f, 1.f, 1.f, 1.f}, cover{0.3f, 0.2f, 0.1f, 1.f}, after{0.f, 0.f, 1.f, 0.5f};
    const Texture texture(2, 2, std::vector<std::uint8_t>(16, 255));
    // The textured quad between the dims: a yellow-green texture under a half-transparent tint.
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 4; ++i)
        rgba.insert(rgba.end(), {128, 255, 0, 255});
    const Texture tinted(2, 2, std::move(rgba));
    const Color tint{1.f, 1.f, 1.f, 0.5f};
    const float texelRed = 128.f / 255.f;
    for (const float scale : {0.5f, 1.f}) {
        SCOPED_TRACE(scale < 1.f ? "world at half scale" : "world at full scale");
        ASSERT_TRUE(Window::Create(WindowOptions{.vsync = false, .renderScale = scale}));
        const std::filesystem::path folder = ::testing::TempDir();
        const std::filesystem::path shots[2] = {folder / "dims.png", folder / "dims_covered.png"};
        {
            Engine engine;
            LogCapture log;
            RenderSystem::Install(engine);
            GameObject* cameraObject = GameObject::Create("Main Camera");
            cameraObject->SetTag(Camera::kMainCameraTag);
            auto* camera = cameraObject->AddComponent<Camera>();
            camera->clearFlags = CameraClearFlags::SolidColor;
            camera->backgroundColor = background;
            bool covered = false;
            engine.AddHook(
                FramePhase::Render,
                [&] {
                    UiDrawList& ui = UiDrawList::Current();
                    const float w = static_cast<float>(Screen::Width()),
                                h = static_cast<float>(Screen::Height());
                    ui.AddQuad({100.f, 100.f, 200.f, 200.f}, under);
                    ui.AddQuad({0.f, 0.f, w, h}, firstDim);
                    ui.AddQuad({400.f, 100.f, 200.f, 200.f}, between);
                    ui.AddQuad({400.f, 400.f, 200.f, 200.f}, tint, &tinted);
                    ui.AddQuad({-10.f, -10.f, w + 20.f, h + 20.f}, secondDim);
                    ui.AddQuad({700.f, 100.f, 200.f, 200.f}, over, &texture);
                    if (!covered) return;
                    ui.AddQuad({0.f, 0.f, w, h}, cover);
                    ui.AddQuad({1000.f, 100.f, 200.f, 200.f}, after);
                },
                RenderSystem::kSceneOrder + 1);
            for (const std::filesystem::path& shot : shots) {
                std::filesystem::remove(shot);
                RenderSystem::RequestScreenshot(shot, Time::FrameCount());
                engine.Tick();
                Window::Swap();
                covered = true;
            }
            EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        }
        Window::Destroy();
        LogCapture log;
        const auto dims = [&](const Vector3& c) { return Over(Over(c, firstDim), secondDim); };
        const Vector3 texturedBetween = Over(Over(Rgb(background), firstDim),
                                             {texelRed * tint.r, texel.g * tint.g, texel.b * tint.b, tint.a});
        struct Spot {
            const char* what;
            int x, y;
            Vector3 want;
        };
        const Spot open[] = {
            {"the world under both dims", 1100, 600, dims(Rgb(background))},
            {"a quad under both dims", 200, 200, dims(Rgb(under))},
            {"a translucent quad between them", 500, 200,
             Over(Over(Over(Rgb(background), firstDim), between), secondDim)},
            {"a textured quad between them", 500, 500, Over(texturedBetween, secondDim)},
            {"a quad over both", 800, 200, Rgb(over)},
        };
        const Spot hidden[] = {
            {"the opaque window-wide quad", 200, 200, Rgb(cover)},
            {"it covers the quad drawn before it", 800, 200, Rgb(cover)},
            {"a quad after it", 1100, 200, Over(Rgb(cover), after)},
        };
        for (int frame = 0; frame < 2; ++frame) {
            const std::shared_ptr<Sprite> shot = LoadPng(shots[frame], "screenshot");
            ASSERT_NE(shot, nullptr);
            for (const Spot& spot :
                 frame == 0 ? std::span<const Spot>(open) : std::span<const Spot>(hidden)) {
                const Vector3 want = spot.want * 255.f;
                ExpectPixel(*shot, spot.x, spot.y, static_cast<int>(std::lround(want.r)),
                            static_cast<int>(std::lround(want.g)), static_cast<int>(std::lround(want.b)),
                            spot.what, 3);
            }
        }
    }
}

}  // namespace
