#include "engine/render/FrameStatsOverlay.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/render/UiDrawList.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class FrameStatsOverlayTest : public RenderFixture {
  protected:
    void PressF3() {
        InputSystem::PressKey(KeyCode::F3);
        engine.Tick();
        InputSystem::ReleaseKey(KeyCode::F3);
    }
    // The overlay's text in this frame's draw list; empty when it draws nothing.
    static std::string DrawnText() {
        const UiDrawList& list = UiDrawList::Current();
        for (const UiDrawItem& item : list.Items())
            if (item.kind == UiDrawItem::Kind::Text) return std::string(list.TextOf(item));
        return {};
    }
};

TEST_F(FrameStatsOverlayTest, F3ShowsTheFrameFiguresOverEverythingAndHidesThem) {
    ASSERT_FALSE(FrameStatsOverlay::Shown());
    engine.RunFrames(60);
    EXPECT_TRUE(UiDrawList::Current().Items().empty());

    PressF3();
    ASSERT_TRUE(FrameStatsOverlay::Shown());
    // Nothing to show until the first averaging period has run.
    EXPECT_EQ(DrawnText(), "");
    const int fps = engine.Settings().fps;
    engine.RunFrames(static_cast<int>(std::ceil(FrameStatsOverlay::kAveragedSeconds * fps)));
    // Headless, the virtual clock's frames stand in for the window's, and nothing is drawn.
    const std::string expected = fmt::format("{} fps  {:.1f} ms (busy {:.1f} ms)\n0 draw calls  0 triangles",
                                             fps, 1000.0 / fps, 1000.0 / fps);
    EXPECT_EQ(FrameStatsOverlay::Text(), expected);
    EXPECT_EQ(DrawnText(), expected);
    // Its panel is the top left corner's, under the text.
    const UiDrawItem& panel = UiDrawList::Current().Items().front();
    EXPECT_EQ(panel.kind, UiDrawItem::Kind::Quad);
    EXPECT_LT(panel.corners[0].position.x, 20.f);
    EXPECT_GT(panel.corners[2].position.y, Screen::Height() - 20.f);

    PressF3();
    EXPECT_FALSE(FrameStatsOverlay::Shown());
    EXPECT_TRUE(UiDrawList::Current().Items().empty());
}

}  // namespace
