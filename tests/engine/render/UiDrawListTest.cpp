#include <gtest/gtest.h>

#include "engine/render/UiDrawList.h"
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
    EXPECT_EQ(quad.corners[2].position, engine::Vector2(110.f, 70.f));
    EXPECT_EQ(quad.corners[2].uv, engine::Vector2(1.f, 1.f));
    EXPECT_EQ(list.ClipOf(quad), nullptr);

    EXPECT_EQ(list.TextOf(list.Items()[1]), "Coins: 120");
    ASSERT_NE(list.ClipOf(list.Items()[1]), nullptr);
    EXPECT_EQ(*list.ClipOf(list.Items()[1]), (ScreenRect{150.f, 150.f, 50.f, 50.f}))
        << "inside the outer clip";
    EXPECT_EQ(list.TextOf(list.Items()[2]), "Play");
    EXPECT_EQ(*list.ClipOf(list.Items()[2]), (ScreenRect{0.f, 0.f, 200.f, 200.f}));

    // What a frame drew stays readable after it and is gone at the start of the next.
    engine.Tick();
    EXPECT_TRUE(list.Items().empty());
    engine.AddHook(engine::FramePhase::Render, [&] { list.AddQuad({0.f, 0.f, 1.f, 1.f}, {}); });
    engine.Tick();
    EXPECT_EQ(list.Items().size(), 1u);
}

}  // namespace
