/*
 * Checks how UiDrawList records quads, text and clips, and which recorded quads
 * OverlayRenderer::IsWindowDim takes for a dim over the whole window. The first test fills the
 * current list by hand, reads the items back with their text and clip, then ticks the engine to
 * follow the list across frames. The second sends a table of quads through the same list and hands
 * each item, with its clip and a fixed window size, to the classifier.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/internal/OverlayRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using engine::ScreenRect;
using engine::UiDrawItem;
using engine::UiDrawList;

namespace {

using UiDrawListTest = RenderFixture;

TEST_F(UiDrawListTest, ItemsKeepTheirOrderTextAndNestedClips) {
    UiDrawList& list = UiDrawList::Current();
    list.AddQuad({10.f, 20.f, 100.f, 50.f}, {1.f, 0.f, 0.f, 1.f});
    list.PushClip({0.f, 0.f, 200.f, 200.f});
    list.PushClip({150.f, 150.f, 100.f, 100.f});
    list.AddText("Coins: 120", 24, {1.f, 1.f, 1.f, 1.f}, {160.f, 160.f, 80.f, 30.f},
                 engine::TextAnchor::MiddleRight);
    list.PopClip();
    list.AddText("Play", 32, {0.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 50.f, 20.f});
    list.PopClip();

    ASSERT_EQ(list.Items().size(), 3u);
    const UiDrawItem& quad = list.Items()[0];
    EXPECT_EQ(quad.kind, UiDrawItem::Kind::Quad);
    EXPECT_EQ(quad.corners[0].position, engine::Vector2(10.f, 20.f));
    // Corner 2 lies opposite corner 0: 10 + 100 = 110 and 20 + 50 = 70.
    EXPECT_EQ(quad.corners[2].position, engine::Vector2(110.f, 70.f));
    EXPECT_EQ(quad.corners[2].uv, engine::Vector2(1.f, 1.f));
    EXPECT_EQ(list.ClipOf(quad), nullptr);

    EXPECT_EQ(list.TextOf(list.Items()[1]), "Coins: 120");
    ASSERT_NE(list.ClipOf(list.Items()[1]), nullptr);
    // Nested clips intersect: the inner one would reach 150 + 100 = 250, but the outer one ends at
    // 200, which leaves 50 on each axis.
    EXPECT_EQ(*list.ClipOf(list.Items()[1]), (ScreenRect{150.f, 150.f, 50.f, 50.f}))
        << "inside the outer clip";
    EXPECT_EQ(list.TextOf(list.Items()[2]), "Play");
    // Popping the inner clip puts the outer one back in force for later items, while the item
    // before keeps the clip it was added under.
    EXPECT_EQ(*list.ClipOf(list.Items()[2]), (ScreenRect{0.f, 0.f, 200.f, 200.f}));

    // What a frame drew stays readable after it and is gone at the start of the next.
    engine.Tick();
    EXPECT_TRUE(list.Items().empty());
    engine.AddHook(engine::FramePhase::Render, [&] { list.AddQuad({0.f, 0.f, 1.f, 1.f}, {}); });
    engine.Tick();
    // The hook adds its quad after this tick has emptied the list, so exactly one item is left to
    // read.
    EXPECT_EQ(list.Items().size(), 1u);
}

TEST_F(UiDrawListTest, OnlyPlainQuadsOfOneColourOverTheWholeWindowCountAsWindowDims) {
    const float width = 1280.f, height = 720.f;
    const engine::Color dim{0.f, 0.f, 0.1f, 0.6f};
    const engine::Texture texture(1, 1, {255, 255, 255, 255});
    // The inside rectangle still ends at 1 + 1279 = 1280, so only the leftmost pixel column is
    // uncovered.
    const ScreenRect window{0.f, 0.f, width, height}, inside{1.f, 0.f, width - 1.f, height};
    struct Case {
        const char* what;
        ScreenRect rect;
        const engine::Texture* texture;
        bool clipped;
        ScreenRect clip;
        bool windowDim;
    } cases[] = {
        {"the window exactly", window, nullptr, false, {}, true},
        {"beyond the window on every side",
         {-20.f, -20.f, width + 40.f, height + 40.f},
         nullptr,
         false,
         {},
         true},
        {"clipped to the whole window", window, nullptr, true, {-1.f, -1.f, width + 2.f, height + 2.f}, true},
        {"a pixel short on the left", inside, nullptr, false, {}, false},
        {"textured", window, &texture, false, {}, false},
        {"clipped to part of the window", window, nullptr, true, {0.f, 0.f, 640.f, height}, false},
    };
    for (const Case& c : cases) {
        UiDrawList& list = UiDrawList::Current();
        list.Clear();
        if (c.clipped) list.PushClip(c.clip);
        list.AddQuad(c.rect, dim, c.texture);
        const UiDrawItem& item = list.Items().front();
        EXPECT_EQ(engine::OverlayRenderer::IsWindowDim(item, list.ClipOf(item), width, height), c.windowDim)
            << c.what;
    }
    // A gradient, or a window-sized quad turned on its side, is no dim either.
    UiDrawList& list = UiDrawList::Current();
    list.Clear();
    std::array<engine::UiVertex, 4> corners{};
    const engine::Vector2 at[4] = {{0.f, 0.f}, {width, 0.f}, {width, height}, {0.f, height}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {at[i], {0.f, 0.f}, dim};
    corners[2].color.a = 0.9f;
    list.AddQuad(corners);
    // The colour is made uniform again so that the second quad can fail only on its shape.
    corners[2].color = dim;
    // Raising this corner to y = 360 slopes the edge from (0, 0), leaving a triangle of the window
    // uncovered.
    corners[1].position = {width, height * 0.5f};
    list.AddQuad(corners);
    for (const UiDrawItem& item : list.Items())
        EXPECT_FALSE(engine::OverlayRenderer::IsWindowDim(item, nullptr, width, height));
}

}  // namespace
