/*
 * Checks that loading a prefab reports platform, ship and lift components whose fields cannot
 * work, naming the file and the field, and reports nothing for sound ones. Each case wraps a
 * component snippet in a small prefab, writes it to a temporary content folder and loads it
 * through the resource system. The log must then hold exactly the expected errors, while the
 * prefab itself still loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

namespace {

// A prefab "Prefabs/X" whose root holds one component with `fields`, and children A and B to point at.
std::string Prefab(const std::string& component) {
    // The component becomes number 0 on the root, which is why the expected errors point at
    // /root/components/0. Its references reach the children as Root/A and Root/B.
    return R"({"type": "Prefab", "root": {"name": "Root", "components": [)" + component +
           R"(], "children": [{"name": "A"}, {"name": "B", "position": [4, 0, 0]}]}})";
}

struct ContentCase {
    const char* name;
    std::string component;
    std::vector<std::string> errors;  // each expected once, and nothing else
};
std::ostream& operator<<(std::ostream& out, const ContentCase& c) {
    return out << c.name;
}

// What timeMove means depends on baseSpeed: without it the value is a duration and 0 is refused,
// with it the value is a speed and -1 is refused. A component can earn several errors, as the lift
// without markers does, one for each missing field.
const ContentCase kCases[] = {
    {"PlatformThatRuns",
     R"({"type": "MoveObjectP", "timeMove": 2, "points": [{"object": "Root/A"}, {"object": "Root/B"}]})",
     {}},
    {"PlatformWithOnePoint",
     R"({"type": "MoveObjectP", "timeMove": 2, "points": [{"object": "Root/A"}]})",
     {"Prefabs/X.json: /root/components/0/points: a moving platform needs at least two waypoint markers"}},
    {"PlatformWithNoTime",
     R"({"type": "MoveObjectP", "timeMove": 0, "points": [{"object": "Root/A"}, {"object": "Root/B"}]})",
     {"Prefabs/X.json: /root/components/0/timeMove: 0 is no duration; give a value above 0"}},
    {"PlatformWithNoSpeed",
     R"({"type": "MoveObjectP", "timeMove": -1, "baseSpeed": true, "points": [{"object": "Root/A"}, {"object": "Root/B"}]})",
     {"Prefabs/X.json: /root/components/0/timeMove: -1 is no speed"}},
    {"ShipWithoutARoute",
     R"({"type": "ShipP", "speed": 3})",
     {"Prefabs/X.json: /root/components/0/movePoints: a ship needs its route"}},
    {"LiftWithoutMarkers",
     R"({"type": "LiftP", "timeMove": 2})",
     {"Prefabs/X.json: /root/components/0/startPos: a lift needs the marker it waits at",
      "Prefabs/X.json: /root/components/0/destination: a lift needs the marker it travels to"}},
    {"LiftThatRuns",
     R"({"type": "LiftP", "timeMove": 2, "startPos": {"object": "Root/A"}, "destination": {"object": "Root/B"}})",
     {}},
};

class PlatformContentTest : public ::testing::TestWithParam<ContentCase>, public TestWorld {
  protected:
    PlatformContentTest() {
        // The types are registered before a test loads its prefab, so that the component names in
        // the JSON can be resolved.
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        // The folder carries the case's name, so cases do not write over each other's X.json when
        // they run at the same time.
        root =
            std::filesystem::path(testing::TempDir()) / (std::string("roomrun_platforms_") + GetParam().name);
        // Clears what an interrupted run may have left behind, since the destructor's clean-up
        // would not have happened then.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Prefabs");
        engine::Resources::SetRoot(root);
    }
    ~PlatformContentTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_P(PlatformContentTest, WhatCannotRunIsNamedWithFileAndField) {
    const ContentCase& c = GetParam();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before LoadPrefab reads it.
    std::ofstream(root / "Prefabs/X.json") << Prefab(c.component);
    ASSERT_NE(engine::Resources::LoadPrefab("Prefabs/X"), nullptr) << "the prefab still loads";
    const auto& errors = log.Errors();
    for (const std::string& expected : c.errors) {
        // Looks for the expected text inside each log line, so a line may carry more around it.
        const auto matching = std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            return line.find(expected) != std::string::npos;
        });
        EXPECT_EQ(matching, 1) << "expected once: " << expected;
    }
    // With each expected error found once, an equal total rules out extra ones. If the totals
    // differ, the first logged error is printed to help find the cause.
    EXPECT_EQ(errors.size(), c.errors.size()) << (errors.empty() ? "" : errors.front());
}

INSTANTIATE_TEST_SUITE_P(Snippets, PlatformContentTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
