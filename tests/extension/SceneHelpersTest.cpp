/*
 * Exercises three scene helpers: gizmo shapes gathered in lists that can be inspected, the folder
 * chosen for screenshots, and switching groups of objects on and off. Each test makes its own
 * engine before creating objects. The gizmo lists keep growing until cleared, so a test empties
 * them between shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "extension/GizmosDrawR.h"
#include "extension/GizmosExtension.h"
#include "extension/SceneObjectExtension.h"
#include "extension/TakeScreenShot.h"
#include "tests/extension/AdvanceGameTime.h"
#include "tests/support/LogCapture.h"

using engine::GameObject;
using engine::Vector3;
using VornExtension::GizmosExtension;

namespace {

// Adds nothing to the base component; it gives the activation helpers something to act on and a
// routine something to run on.
class Owner : public engine::Component {};

// Gives where each recorded line starts, relative to start, in drawing order.
std::vector<Vector3> LineOffsets(const Vector3& start) {
    std::vector<Vector3> offsets;
    for (const GizmosExtension::Line& line : GizmosExtension::Lines())
        offsets.push_back(line.from - start);
    return offsets;
}

}  // namespace

TEST(SceneHelpersTest, CapsuleIsTwoWireSpheresAndFourSideLines) {
    engine::Engine engine;
    const engine::Color red{1.f, 0.f, 0.f, 1.f};
    // The side lines start half a unit from the axis on either side in z and x, and each runs the
    // full length from one end to the other.
    GizmosExtension::DrawCapsule({0.f, 0.f, 0.f}, {0.f, 2.f, 0.f}, 0.5f, red);
    ASSERT_EQ(GizmosExtension::Spheres().size(), 2u);
    EXPECT_TRUE(GizmosExtension::Spheres()[0].wire && GizmosExtension::Spheres()[1].wire);
    EXPECT_EQ(GizmosExtension::Spheres()[1].center, Vector3(0.f, 2.f, 0.f));
    EXPECT_EQ(LineOffsets(Vector3(0.f)),
              (std::vector<Vector3>{{0.f, 0.f, -.5f}, {0.f, 0.f, .5f}, {-.5f, 0.f, 0.f}, {.5f, 0.f, 0.f}}));
    for (const GizmosExtension::Line& line : GizmosExtension::Lines())
        EXPECT_EQ(line.to - line.from, Vector3(0.f, 2.f, 0.f));

    // Along the left axis one pair of offsets has no direction: those lines run on the axis, never NaN.
    GizmosExtension::Clear();
    // The axis now lies along x. The first pair of lines falls onto the axis, while the second
    // pair keeps the full radius of 1 above and below.
    GizmosExtension::DrawCapsule({0.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, 1.f, red);
    EXPECT_EQ(LineOffsets(Vector3(0.f)),
              (std::vector<Vector3>{{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, -1.f, 0.f}}));

    GizmosExtension::Clear();
    GameObject* marker = GameObject::Create("Spot");
    marker->transform().SetPosition({1.f, 2.f, 3.f});
    // Drawn with its defaults, the component adds one solid white sphere of radius 1 at the
    // position of its object.
    auto* draw = marker->AddComponent<VornExtension::GizmosDrawR>();
    draw->DrawGizmos();
    ASSERT_EQ(GizmosExtension::Spheres().size(), 1u);
    const GizmosExtension::Sphere& sphere = GizmosExtension::Spheres()[0];
    EXPECT_EQ(sphere.center, Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(sphere.radius, 1.f);
    EXPECT_EQ(sphere.color, engine::Color(1.f, 1.f, 1.f, 1.f));
    EXPECT_FALSE(sphere.wire);
}

TEST(SceneHelpersTest, ScreenshotFolderStaysInsideTheDataDirectory) {
    engine::Engine engine;
    LogCapture log;
    auto* shots = GameObject::Create("Shots")->AddComponent<VornExtension::TakeScreenShot>();
    EXPECT_EQ(VornExtension::TakeScreenShot::Ins(), shots);
    const std::filesystem::path data{"/run/data"};
    struct Case {
        const char* path;
        const char* expected;
    };
    // A drive letter or leading slash is dropped and backslashes count as separators, so an
    // absolute path lands under the data directory. Dots are resolved, so "a/.." ends at the data
    // directory itself, which is still allowed.
    for (const Case& c :
         {Case{"D:/Screenshots", "/run/data/Screenshots"}, Case{"c:\\Shots\\Day1", "/run/data/Shots/Day1"},
          Case{"/abs/shots", "/run/data/abs/shots"}, Case{"shots/./a", "/run/data/shots/a"},
          Case{"", "/run/data"}, Case{"a/..", "/run/data"}}) {
        shots->path = c.path;
        EXPECT_EQ(shots->Folder(data), std::filesystem::path(c.expected)) << c.path;
    }
    EXPECT_TRUE(log.Errors().empty());
    // Resolves to "../outside", one level above the data directory. The folder then falls back to
    // "Screenshots" and an error is logged.
    shots->path = "shots/../../outside";
    EXPECT_EQ(shots->Folder(data), std::filesystem::path("/run/data/Screenshots"));
    EXPECT_TRUE(log.HasError("climbs out of the data directory"));
}

TEST(SceneHelpersTest, ActivationRoutineShowsObjectsOneByOne) {
    engine::Engine engine;
    std::vector<Owner*> items;
    for (const char* name : {"A", "Gone", "B"}) {
        GameObject* object = GameObject::Create(name);
        items.push_back(object->AddComponent<Owner>());
        object->SetActive(false);
    }
    auto* runner = GameObject::Create("Runner")->AddComponent<Owner>();
    // The routine runs up to its first wait at once, so A is visible before any tick. B is due one
    // second later: still hidden at 0.75 s, visible at 1.5 s. A wait spent on the destroyed object
    // would push B to 2 s.
    runner->StartRoutine(VornExtension::SceneObjectExtension::IEActive(items, 1.f));
    EXPECT_TRUE(items[0]->gameObject().ActiveSelf());
    GameObject* gone = &items[1]->gameObject();
    GameObject::DestroyNow(gone);
    AdvanceGameTimeTo(engine, 0.75);
    EXPECT_FALSE(items[2]->gameObject().ActiveSelf());
    // The destroyed one is skipped without a wait of its own.
    AdvanceGameTimeTo(engine, 1.5);
    EXPECT_TRUE(items[2]->gameObject().ActiveSelf());

    // The null entry is passed over, and the object after it is still switched off.
    VornExtension::SceneObjectExtension::SetActive(std::vector<Owner*>{items[0], nullptr, items[2]}, false);
    EXPECT_FALSE(items[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(items[2]->gameObject().ActiveSelf());
}
