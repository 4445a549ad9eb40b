/*
 * Checks which object a touch lands on when several UI elements overlap. The first test builds one
 * small scene per case, changes one thing in it and probes three points: the centre, a ring that
 * only the larger image covers, and a spot outside both images. The second test stacks canvases to
 * check the order between them, both for the single hit and for the full list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace engine;

namespace {

// Lets touches through a hole (a tutorial overlay over the button it teaches).
class HoleFilter : public Component, public ICanvasRaycastFilter {
  public:
    ScreenRect hole;
    // A point inside the hole is reported as invalid, which drops the hit and lets the search go
    // on to what lies beneath.
    bool IsRaycastLocationValid(Vector2 point, const Camera*) override { return !hole.Contains(point); }
};

class RaycastTest : public UiTestWorld {
  protected:
    // Under (200 × 200) and, drawn after it inside Group, Over (100 × 100), both centred on the screen.
    struct Layout {
        // These pointers do not own anything; they are stale once the test destroys the canvas.
        Canvas* canvas;
        Image* under;
        RectTransform* group;
        Image* over;
    };
    // Creation order matters: Group is made after Under, so its child Over is drawn later and
    // takes the hit at the centre.
    Layout Build() {
        Layout l;
        l.canvas = MakeCanvas("Back");
        l.under = MakeImage("Under", *l.canvas, {0, 0}, {200, 200});
        l.group = MakeRect("Group", *l.canvas, {0, 0}, {300, 300});
        l.over = MakeImage("Over", *l.group, {0, 0}, {100, 100});
        return l;
    }
    // A miss becomes the word "nothing", so hits and misses can be compared as strings.
    std::string HitAt(Vector2 point) {
        GameObject* hit = EventSystem::Current().Raycast(point).gameObject;
        return hit ? hit->Name() : "nothing";
    }
};

TEST_F(RaycastTest, TopmostTargetWinsUnlessFiltered) {
    struct Case {
        const char* name;
        std::function<void(Layout&)> change;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"last drawn is on top", [](Layout&) {}, "Over"},
        {"invisible but a target", [](Layout& l) { l.over->color.a = 0; }, "Over"},
        {"not a raycast target", [](Layout& l) { l.over->raycastTarget = false; }, "Under"},
        {"group lets touches through",
         [](Layout& l) { l.group->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "Under"},
        {"inactive branch", [](Layout& l) { l.group->gameObject().SetActive(false); }, "Under"},
        {"disabled graphic", [](Layout& l) { l.over->SetEnabled(false); }, "Under"},
        {"scaled to nothing",
         [](Layout& l) {
             // With no width or height left, Over cannot contain the centre point.
             l.over->transform().SetLocalScale({0, 0, 1});
         },
         "Under"},
        {"filter with a hole",
         [](Layout& l) {
             // The hole covers x 630 to 650 and y 350 to 370, around the screen's centre at (640,
             // 360), where the first probe lands.
             l.over->gameObject().AddComponent<HoleFilter>()->hole = {630, 350, 20, 20};
         },
         "Under"},
        {"filter on a parent",
         [](Layout& l) {
             // The filter sits on Group but must also reject hits on its child Over. Under is
             // outside Group, so it still answers.
             l.group->gameObject().AddComponent<HoleFilter>()->hole = {630, 350, 20, 20};
         },
         "Under"},
        {"outside the mask",
         [](Layout& l) {
             // Group now spans 150 to 250 to the right of the centre, while Over is shifted back
             // by 200 and stays at the centre. The mask on Group therefore excludes Over at the
             // probed point.
             l.group->SetAnchoredPosition({200, 0});
             l.group->SetSizeDelta({100, 100});
             l.group->gameObject().AddComponent<RectMask2D>();
             l.over->rectTransform().SetAnchoredPosition({-200, 0});
         },
         "Under"},
    };
    for (const Case& c : cases) {
        Layout layout = Build();
        c.change(layout);
        EXPECT_EQ(HitAt(Screen({0, 0})), c.expected) << c.name;
        // Under reaches 100 from the centre and Over only 50, so (90, 90) must give Under whatever
        // the case did to Over. (160, 160) is beyond Group's 150 too.
        EXPECT_EQ(HitAt(Screen({90, 90})), "Under") << c.name;
        EXPECT_EQ(HitAt(Screen({160, 160})), "nothing") << c.name;
        // Destroyed at once, so the next case's probes cannot hit a canvas left from this one.
        GameObject::DestroyNow(&layout.canvas->gameObject());
    }
}

TEST_F(RaycastTest, CanvasesHitBySortingOrderThenEnablingOrder) {
    // Front is created before the Back canvas that Build makes, so Cover can only win through its
    // sorting order of 5.
    Canvas* front = MakeCanvas("Front", 5);
    MakeImage("Cover", *front, {0, 0}, {50, 50});
    Build();
    EXPECT_EQ(HitAt(Screen({0, 0})), "Cover");

    // The same sorting order as Front, so the canvas enabled later comes first.
    Canvas* later = MakeCanvas("Later", 5);
    MakeImage("Sheet", *later, {0, 0}, {50, 50});
    EXPECT_EQ(HitAt(Screen({0, 0})), "Sheet");

    std::vector<RaycastResult> all;
    EventSystem::Current().RaycastAll(Screen({0, 0}), all);
    std::vector<std::string> names;
    for (const RaycastResult& r : all)
        names.push_back(r.gameObject->Name());
    // Front to back across canvases, then within Back. Group also covers the point but is a bare
    // rectangle and does not appear.
    EXPECT_EQ(names, (std::vector<std::string>{"Sheet", "Cover", "Over", "Under"}));
}

}  // namespace
