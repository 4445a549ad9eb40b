/*
 * Checks animations that change what a surface shows: a label's dots, a sprite's alpha, a tint, a
 * texture offset and a scrolling background. The fixture builds each animation on an inactive
 * object beside the component it drives, the test sets the fields, and waking the object starts
 * it. Time is then stepped and the driven component is read back. Setting the time scale to 0
 * tells the two clocks apart: the label, blink and background carry on, while the colouring
 * freezes. The tests that call Stop also run on afterwards to see that nothing moves any more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "extension/animation/BGLoop.h"
#include "extension/animation/ColoringAnim.h"
#include "extension/animation/FadingSpriteRenderer.h"
#include "extension/animation/LoadingTextAnim.h"
#include "extension/animation/MaterialOffsetAnim.h"
#include "tests/support/TestWorld.h"

using engine::Color;
using namespace VornExtension::Animation;

namespace {

// Animations of colours, textures, labels and interface elements.
class SurfaceAnimsTest : public ::testing::Test, public TestWorld {
  protected:
    // Seconds of one frame; tweens and routines start within a frame or two of being asked for.
    const float frameSeconds = 1.f / static_cast<float>(engine.Settings().fps);

    // An inactive object holding `Surface` and then the animation, to be set before it wakes.
    template <class Anim, class Surface>
    Anim& Make(Surface** surface) {
        // The object is switched off before either component is added, so the animation cannot
        // start with default fields. The surface goes on first, so it is already there when the
        // animation is added.
        engine::GameObject* object = engine::GameObject::Create("Anim");
        object->SetActive(false);
        *surface = object->AddComponent<Surface>();
        return *object->AddComponent<Anim>();
    }
    static void Wake(engine::Component& anim) { anim.gameObject().SetActive(true); }
};

// Default steps of 0.5 s of real time, so the label counts on behind a pausing screen.
TEST_F(SurfaceAnimsTest, ALoadingLabelCountsItsDotsOnRealTimeAndKeepsItsTextWhenStopped) {
    engine::Text* label = nullptr;
    LoadingTextAnim& loading = Make<LoadingTextAnim>(&label);
    engine::Time::SetTimeScale(0.f);
    Wake(loading);
    // One frame lets the animation start, so the list begins with its first text and not with
    // whatever the label held before.
    engine.Tick();
    std::vector<std::string> shown{label->text};
    for (int frame = 0; frame < 60 * 3; ++frame) {
        engine.Tick();
        // Just the changes are recorded, so a text that stands for 30 frames gives one entry. Six
        // steps of 0.5 s after the first text make seven entries in 3 s.
        if (label->text != shown.back()) shown.push_back(label->text);
    }
    const std::vector<std::string> expected{"Loading", "Loading.", "Loading..", "Loading...",
                                            "Loading", "Loading.", "Loading.."};
    EXPECT_EQ(shown, expected) << "3 s at 0.5 s a step";
    loading.Stop();
    // A second is two steps long, so a routine that was still running would have changed the text.
    engine.RunFrames(60);
    EXPECT_EQ(label->text, "Loading..");
}

TEST_F(SurfaceAnimsTest, ABlinkRisesAndFallsItsLoopsThenStopLeavesItFull) {
    engine::SpriteRenderer* sprite = nullptr;
    FadingSpriteRenderer& blink = Make<FadingSpriteRenderer>(&sprite);
    blink.mainSR = engine::Ref<engine::SpriteRenderer>(sprite);
    blink.timeDo = 0.5f;
    blink.timeDo2 = 0.5f;
    blink.fade = 0.2f;
    blink.loop = 2;
    // The blink is checked at a time scale of 0, so it has to run on real time.
    engine::Time::SetTimeScale(0.f);
    Wake(blink);
    engine.Tick();
    // Alpha goes from 0.2 at the start to 1 at 0.5 s, 0.2 at 1 s, 1 at 1.5 s and 0.2 at 2 s, where
    // the second loop ends.
    EXPECT_NEAR(sprite->color.a, 0.2f, 0.01f) << "starts faded";
    RunSeconds(blink.timeDo);
    EXPECT_NEAR(sprite->color.a, 1.f, 0.01f);
    RunSeconds(blink.timeDo2);
    EXPECT_NEAR(sprite->color.a, 0.2f, 0.01f);
    RunSeconds(blink.timeDo);
    EXPECT_NEAR(sprite->color.a, 1.f, 0.01f) << "the second blink";
    // This runs a second past the end of the last fall. The alpha is at rest by then, so the
    // tolerance can be far tighter than at the moving points before it.
    RunSeconds(blink.timeDo2 + 1.0);
    EXPECT_NEAR(sprite->color.a, 0.2f, 1e-5f) << "two blinks, then it rests";
    blink.Play();
    // Half way through the rise the alpha is still below 1, so the full value after Stop comes
    // from Stop and not from the tween.
    RunSeconds(0.25);
    blink.Stop();
    EXPECT_EQ(sprite->color.a, 1.f);
    RunSeconds(1.0);
    EXPECT_EQ(sprite->color.a, 1.f) << "nothing left running";
}

TEST_F(SurfaceAnimsTest, AColouringCyclesThroughItsColoursOnTheGameClock) {
    const Color red{1.f, 0.f, 0.f}, blue{0.f, 0.f, 1.f};
    for (const bool onSprite : {true, false}) {
        SCOPED_TRACE(onSprite ? "sprite renderer" : "image");
        engine::GameObject* object = engine::GameObject::Create("Tinted");
        object->SetActive(false);
        // Points at the colour inside whichever component is used, so the same checks serve the
        // sprite and the image.
        Color* color = nullptr;
        if (onSprite)
            color = &object->AddComponent<engine::SpriteRenderer>()->color;
        else
            color = &object->AddComponent<engine::Image>()->color;
        auto* coloring = object->AddComponent<ColoringAnim>();
        coloring->timeDo = 0.5f;
        coloring->colors = {red, blue};
        // Each colour change starts within a couple of frames of the end of the last one.
        const float tolerance = 3 * frameSeconds / coloring->timeDo;
        Wake(*coloring);
        engine.Tick();
        RunSeconds(coloring->timeDo);
        // A channel crosses from 0 to 1 in timeDo, so at 60 frames a second three frames are worth
        // 3 / 60 / 0.5 = 0.1 of it.
        EXPECT_NEAR(color->r, 1.f, tolerance);
        EXPECT_NEAR(color->g, 0.f, tolerance);
        EXPECT_NEAR(color->b, 0.f, tolerance) << "red";
        RunSeconds(coloring->timeDo / 2.f);
        EXPECT_NEAR(color->r, 0.5f, tolerance) << "half way to blue";
        EXPECT_NEAR(color->b, 0.5f, tolerance);
        engine::Time::SetTimeScale(0.f);
        const Color held = *color;
        RunSeconds(1.0);
        EXPECT_EQ(*color, held) << "frozen with the game clock";
        // Lets the second half of the change to blue go on from where it froze. It also leaves the
        // clock running for the next pass of the loop, which never sets the scale to 1 itself.
        engine::Time::SetTimeScale(1.f);
        RunSeconds(coloring->timeDo / 2.f);
        EXPECT_NEAR(color->b, 1.f, tolerance) << "blue";
        RunSeconds(coloring->timeDo);
        EXPECT_NEAR(color->r, 1.f, tolerance) << "round again to the first colour";
        EXPECT_NEAR(color->b, 0.f, tolerance);
        coloring->Stop();
        const Color stopped = *color;
        RunSeconds(1.0);
        EXPECT_EQ(*color, stopped);
    }
}

TEST_F(SurfaceAnimsTest, AScrollingTextureMovesItsOwnMaterialByDeltaSpeedPerGameSecond) {
    engine::MeshRenderer* renderer = nullptr;
    MaterialOffsetAnim& scroll = Make<MaterialOffsetAnim>(&renderer);
    // Held by the test as well, so the original can be compared with the material that the
    // renderer hands out once the scroll has run.
    auto shared = std::make_shared<engine::Material>();
    renderer->material = shared;
    scroll.deltaSpeed = {0.5f, -1.f};
    Wake(scroll);
    engine.Tick();
    ASSERT_TRUE(scroll.isPlaying);
    const engine::Vector2 before = renderer->GetMaterial()->textureOffset;
    // The expected offset comes from the game time that really passed. For 2 s it is 0.5 * 2 = 1
    // along x and -2 along y, give or take one frame of movement.
    const float start = engine::Time::GameTime();
    RunSeconds(2.0);
    const float played = engine::Time::GameTime() - start;
    EXPECT_NEAR(renderer->GetMaterial()->textureOffset.x - before.x, 0.5f * played,
                0.5f * frameSeconds + 1e-4f);
    EXPECT_NEAR(renderer->GetMaterial()->textureOffset.y - before.y, -played, frameSeconds + 1e-4f);
    EXPECT_EQ(shared->textureOffset, engine::Vector2(0.f, 0.f)) << "the shared material is left alone";
    scroll.Stop();
    const engine::Vector2 stopped = renderer->GetMaterial()->textureOffset;
    RunSeconds(1.0);
    EXPECT_EQ(renderer->GetMaterial()->textureOffset, stopped) << "kept where it stopped";
}

TEST_F(SurfaceAnimsTest, ABackgroundScrollsDownByItsHeightAndStartsOverOnRealTime) {
    engine::RectTransform* rect = nullptr;
    BGLoop& loop = Make<BGLoop>(&rect);
    rect->SetSizeDelta({100.f, 400.f});
    loop.timeMove = 2.f;
    engine::Time::SetTimeScale(0.f);
    Wake(loop);
    engine.Tick();
    RunSeconds(1.0);
    // Half of the 2 s pass covers half of the 400 height. The tolerance is two frames of travel,
    // about 6.7 units at 60 frames a second.
    EXPECT_NEAR(rect->AnchoredPosition().y, -200.f, 400.f * 2 * frameSeconds / loop.timeMove);
    EXPECT_NEAR(rect->AnchoredPosition().x, 0.f, 1e-4f);
    RunSeconds(1.5);
    // At 2.5 s the second pass is 0.5 s old, a quarter of the way, so y is -100 and not -500.
    EXPECT_NEAR(rect->AnchoredPosition().y, -100.f, 400.f * 2 * frameSeconds / loop.timeMove)
        << "started over";
}

}  // namespace
