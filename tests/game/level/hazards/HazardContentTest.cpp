/*
 * Loads prefabs that each hold one hazard with an unusable value and checks the error logged for
 * it. Every case supplies the component list as JSON; the test wraps it in a prefab with two
 * children, A and B, writes it to a temporary resource folder and loads it. The load must succeed
 * all the same, with exactly one error that names the file, the field and the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

namespace {

// One hazard authored in a prefab with values it cannot play with; the rest of the prefab loads.
struct ContentCase {
    // Serves as the test's name and as part of its folder name, so it has to be unique and made of
    // letters and digits.
    const char* name;
    const char* components;  // the root's components
    const char* expected;    // the one error, from the file on
};
std::ostream& operator<<(std::ostream& out, const ContentCase& c) {
    return out << c.name;
}

// The number in an expected path is the index in the component list: LavaTrap comes third in the
// first case, hence components/2. Its trans list has two entries but one is null, so the message
// counts 1 spawn point. A new case should contain a single mistake, as a second error fails the
// test.
const ContentCase kCases[] = {
    {"LavaWithOnePoint",
     R"([{"type": "BoxCollider", "isTrigger": true}, {"type": "PlayerTriggerArea"},
         {"type": "LavaTrap", "playerTriggerArea": {"object": "Hazard"}, "trans": [{"object": "Hazard/A"}, null]}])",
     "Prefabs/Hazard.json: /root/components/2/trans: it holds 1 spawn point; every wave puts lava on 2"},
    {"LavaWithoutItsArea",
     R"([{"type": "LavaTrap", "trans": [{"object": "Hazard/A"}, {"object": "Hazard/B"}]}])",
     "Prefabs/Hazard.json: /root/components/0/playerTriggerArea: it is empty"},
    {"MoveTrapWithOneMarker",
     R"([{"type": "MoveTrap", "TrapOri": {"object": "Hazard/A"}, "points": [{"object": "Hazard/B"}]}])",
     "Prefabs/Hazard.json: /root/components/0/points: it holds 1 marker; the trap travels from the first"},
    {"GlassWithoutItsRenderer", R"([{"type": "BoxCollider"}, {"type": "GlassP"}])",
     "Prefabs/Hazard.json: /root/components/1/_renderer: it is empty"},
    {"GlassFadingBackwards", R"([{"type": "BoxCollider"}, {"type": "MeshRenderer"},
         {"type": "GlassP", "_renderer": {"object": "Hazard"}, "timeFade": -0.5}])",
     "Prefabs/Hazard.json: /root/components/2/timeFade: -0.5 is below 0"},
    {"GlassRestoringBeforeItBreaks", R"([{"type": "BoxCollider"}, {"type": "MeshRenderer"},
         {"type": "GlassP", "_renderer": {"object": "Hazard"}, "timeRegen": -1}])",
     "Prefabs/Hazard.json: /root/components/2/timeRegen: -1 is below 0"},
    {"PadChainEndingNowhere",
     R"([{"type": "BoxCollider"}, {"type": "DisableObjectGround", "target": {"object": "Hazard/A"}, "defaultActive": true}])",
     "Prefabs/Hazard.json: /root/components/1/nextGround: it is empty: the chain ends nowhere"},
    {"PadSwitchingNothingOff",
     R"([{"type": "BoxCollider"}, {"type": "DisableObjectGround", "nextGround": {"object": "Hazard"}}])",
     "Prefabs/Hazard.json: /root/components/1/target: it is empty: the pad can never be lit"},
    {"LightTimesSwapped",
     R"([{"type": "Light"}, {"type": "FlickeringLights", "light": {"object": "Hazard"}, "minTime": 2, "maxTime": 0.5}])",
     "Prefabs/Hazard.json: /root/components/1/minTime: 2 is above maxTime (0.5)"},
};

class HazardContentTest : public ::testing::TestWithParam<ContentCase>, public TestWorld {
  protected:
    HazardContentTest() {
        // The prefab names its components by type string, so the types are registered before
        // anything is loaded.
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        root = std::filesystem::path(testing::TempDir()) / (std::string("roomrun_hazard_") + GetParam().name);
        // Clears what an interrupted run may have left behind. The case name in the path keeps
        // cases that run at the same time apart.
        std::filesystem::remove_all(root);
        engine::Resources::SetRoot(root);
    }
    // Runs even when an ASSERT ends the test body early, so the folder does not stay behind.
    ~HazardContentTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_P(HazardContentTest, AValueTheHazardCannotPlayWithIsNamedWithFileAndField) {
    // An ofstream creates the file but not its folder.
    std::filesystem::create_directories(root / "Prefabs");
    // The stream is a temporary, destroyed at the end of this statement; that flushes and closes
    // the file before LoadPrefab reads it.
    std::ofstream(root / "Prefabs/Hazard.json")
        << R"({"type": "Prefab", "root": {"name": "Hazard", "components": )" << GetParam().components
        << R"(, "children": [{"name": "A"}, {"name": "B"}]}})";
    ASSERT_NE(engine::Resources::LoadPrefab("Prefabs/Hazard"), nullptr);
    // The message is built with a check for an empty list, because front() on an empty vector is
    // undefined.
    ASSERT_EQ(log.Errors().size(), 1u) << (log.Errors().empty() ? "" : log.Errors().front());
    // Searched for within the message and not compared whole, so text ahead of the file name does
    // not matter.
    EXPECT_NE(log.Errors().front().find(GetParam().expected), std::string::npos) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Hazards, HazardContentTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
