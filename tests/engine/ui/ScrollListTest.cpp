#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQuery.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

class ScrollListTest : public UiTestWorld {
  protected:
    // "Map/List": a 400 × 300 viewport at the screen's centre over a content of rows 50 high, 10 apart,
    // each named after the index it shows.
    ScrollListTest() {
        Image* view = MakeImage("List", *MakeCanvas("Map"), {0, 0}, {400, 300});
        view->gameObject().AddComponent<RectMask2D>();
        RectTransform* content = MakeRect("Content", *view, {0, 0}, {0, 0});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        RectTransform* row = &MakeImage("Row", *content, {0, 0}, {0, 50})->rectTransform();
        row->SetAnchors({0, 1}, {1, 1});
        scroll = view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->inertia = false;
        list = view->gameObject().AddComponent<RecyclingListView>();
        list->itemPrefab = &row->gameObject();
        list->spacing = 10;
    }

    void Show(int count) {
        list->Show(count, [this](GameObject& row, int index) {
            row.SetName("Row " + std::to_string(index));
            ++fills;
        });
    }

    // Indices in view, checking that each row shows its own index and sits where that index goes.
    std::vector<int> Visible() {
        std::vector<int> indices;
        for (const auto& [index, row] : list->VisibleItems()) {
            EXPECT_EQ(row->Name(), "Row " + std::to_string(index));
            EXPECT_NEAR(row->GetComponent<RectTransform>()->AnchoredPosition().y, -60.f * index, 1e-3f);
            indices.push_back(index);
        }
        return indices;
    }

    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i)
            r.push_back(i);
        return r;
    }

    ScrollRect* scroll;
    RecyclingListView* list;
    int fills = 0;
};

TEST_F(ScrollListTest, OnlyVisibleRowsExistAndFollowTheScroll) {
    Show(100);
    EXPECT_EQ(Visible(), Range(0, 4));
    EXPECT_EQ(list->RowCount(), 5);
    EXPECT_EQ(fills, 5);
    EXPECT_NEAR(scroll->content->Rect().height, 100 * 50 + 99 * 10, 1e-3f);

    // Half way down the 5690 units of travel: the view spans 2845..3145 from the top.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(Visible(), Range(47, 52));
    EXPECT_EQ(list->RowCount(), 6) << "rows are reused, not made anew";
    EXPECT_NEAR(list->ItemAt(47)->GetComponent<RectTransform>()->GetScreenRect().Max().y, 360 + 150 + 25,
                1e-3f);
    EXPECT_EQ(list->ItemAt(46), nullptr);
    EXPECT_NE(UiQuery::Find("Map/List/Content/Row 50"), nullptr);
    EXPECT_EQ(UiQuery::Find("Map/List/Content/Row 5"), nullptr);

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Visible(), Range(95, 99));

    list->SetCount(3);
    engine.Tick();
    EXPECT_EQ(Visible(), Range(0, 2)) << "a shorter list springs back to its top";
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 0.f, 1e-3f);
    EXPECT_EQ(list->RowCount(), 6);
}

TEST_F(ScrollListTest, FingerDragScrollsTheList) {
    Show(100);
    // 200 pixels up; the list starts to follow once the finger has gone the 10-pixel drag threshold, at
    // the first 50-pixel step.
    ASSERT_TRUE(UiQuery::Drag("Map/List", {0, -100}, {0, 100}, 4));
    engine.RunFrames(7);
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 150, 1e-3f);
    EXPECT_EQ(Visible(), Range(2, 7));

    // Dragged far past the end, the content stops at its bottom.
    UiQuery::Drag("Map/List", {0, -100}, {0, 10000}, 4);
    engine.RunFrames(7);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.f, 1e-4f);
    EXPECT_EQ(Visible(), Range(95, 99));
}

}  // namespace
