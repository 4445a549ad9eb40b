/*
 * Writes small faulty prefabs to a temporary folder, loads them through Resources and checks that
 * a prefab still comes back and that the log holds one error with the file, the JSON path and the
 * reason. Two parameterised suites follow this plan: one wraps a case's component and children in
 * a common root, the other takes the whole root from its case. Each fixture registers the types
 * and points Resources at its own folder before the test body writes the file there, and deletes
 * the folder at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "tests/support/TestWorld.h"

namespace {

// A bomber, tentacle, planter or seed authored with a value it cannot play with; the rest of the prefab
// loads. Every bot carries the agent wrapper and a zone, so that only the value under test is wrong.
struct StrikerCase {
    const char* name;
    const char* components;  // the root's components
    const char* children;    // the root's children
    const char* expected;    // the one error, from the file on
};
// GoogleTest prints the parameter through this when a case fails; without it the message would
// show the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const StrikerCase& c) {
    return out << c.name;
}

// These two come first in the components array, so the bot under test lands at index 2, the 2 in
// each expected /root/components/2 path below. A further part here would shift them all.
constexpr const char* kBotParts = R"({"type": "NavMeshAgent"}, {"type": "NavmeshAgentCController"})";
// Mark is the object that cases refer to as Striker/Mark when a reference has to be filled.
constexpr const char* kZone =
    R"([{"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "PlayerTriggerArea"}]},
        {"name": "Mark"}])";

// Each case supplies what its bot needs besides the value under test, because a second error would
// break the count of one. That is why the planter without a muzzle brings children with a model,
// while the one without a model has its explorepoint set.
const StrikerCase kCases[] = {
    {"BomberWithoutItsPost", R"({"type": "BomberBot"})", kZone,
     "Prefabs/Striker.json: /root/components/2/waitPoint: it is empty"},
    {"BomberWithoutAFuse",
     R"({"type": "BomberBot", "waitPoint": {"object": "Striker/Mark"}, "TimeExplode": 0})", kZone,
     "Prefabs/Striker.json: /root/components/2/TimeExplode: must be above 0 seconds"},
    {"TentacleStrikingTooSoon",
     R"({"type": "TentacleBot", "point": {"object": "Striker/Mark"}, "timeExplode": 2})", kZone,
     "Prefabs/Striker.json: /root/components/2/timeExplode: 2 is below 2.5"},
    {"TentacleWithoutItsMark", R"({"type": "TentacleBot"})", kZone,
     "Prefabs/Striker.json: /root/components/2/point: it is empty"},
    {"PlanterWithoutAMuzzle", R"({"type": "PlanterBot"})",
     R"([{"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "PlayerTriggerArea"}]},
         {"name": "Model", "components": [{"type": "CharacterModelP"}]}])",
     "Prefabs/Striker.json: /root/components/2/explorepoint: it is empty"},
    {"PlanterWithoutAModel", R"({"type": "PlanterBot", "explorepoint": {"object": "Striker/Mark"}})", kZone,
     "Prefabs/Striker.json: /root/components/2: a planter shoots at its model's attack event"},
};

class StrikerContentTest : public ::testing::TestWithParam<StrikerCase>, public TestWorld {
  protected:
    StrikerContentTest() {
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        // The case name in the path gives each case its own folder, so cases run in parallel
        // processes do not overwrite each other's Striker.json.
        root =
            std::filesystem::path(testing::TempDir()) / (std::string("roomrun_striker_") + GetParam().name);
        // Clears what an interrupted run left behind, since the destructor does not run when the
        // process dies.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Prefabs");
        engine::Resources::SetRoot(root);
    }
    ~StrikerContentTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_P(StrikerContentTest, AValueTheBotCannotPlayWithIsNamedWithFileAndField) {
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before LoadPrefab reads it.
    std::ofstream(root / "Prefabs/Striker.json")
        << R"({"type": "Prefab", "root": {"name": "Striker", "components": [)" << kBotParts << ", "
        << GetParam().components << R"(], "children": )" << GetParam().children << "}}";
    ASSERT_NE(engine::Resources::LoadPrefab("Prefabs/Striker"), nullptr);
    // The count fails on an empty log as well, so the message must not call front() without
    // looking first.
    ASSERT_EQ(log.Errors().size(), 1u) << (log.Errors().empty() ? "" : log.Errors().front());
    EXPECT_NE(log.Errors().front().find(GetParam().expected), std::string::npos) << log.Errors().front();
}

// Test names come from the case names, which therefore have to be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Strikers, StrikerContentTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A planter's seed whose catching part is misplaced or whose lifetime ends before a caught player's death
// and revive offer: the seed would fly without its body, or go back to its pool with the player inside.
struct SeedCase {
    const char* name;
    const char* seed;  // the whole prefab root
    const char* expected;
};
std::ostream& operator<<(std::ostream& out, const SeedCase& c) {
    return out << c.name;
}

// In the first case BulletPlant sits on the root itself, at index 2. In the second it is on a
// child, at index 1 behind the collider, so its place is right and only the 2 second lifetime is
// left to report. That error is expected at the catching part, not at the component that holds the
// time.
const SeedCase kSeeds[] = {
    {"CatchOnTheRoot",
     R"({"name": "Seed", "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "isTrigger": true},
         {"type": "BulletPlant"}]})",
     "Prefabs/Seed.json: /root/components/2: put it on a child of the seed"},
    {"ShortLived",
     R"({"name": "Seed", "components": [{"type": "RecylableObject", "isAutoRecyle": true, "timeAutoRecyle": 2},
         {"type": "Rigidbody"}, {"type": "SphereCollider", "isTrigger": true}],
       "children": [{"name": "Catch", "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "BulletPlant"}]}]})",
     "Prefabs/Seed.json: /root/children/0/components/1: the seed goes back to its pool after 2 s"},
};

class SeedContentTest : public ::testing::TestWithParam<SeedCase>, public TestWorld {
  protected:
    SeedContentTest() {
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        root = std::filesystem::path(testing::TempDir()) / (std::string("roomrun_seed_") + GetParam().name);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Prefabs");
        engine::Resources::SetRoot(root);
    }
    ~SeedContentTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root;
};

TEST_P(SeedContentTest, ASeedThatCannotCarryThePlayerSafelyIsNamed) {
    // Nothing is wrapped round the case here: its text is the whole root, so the indices in the
    // expected path count from its own array.
    std::ofstream(root / "Prefabs/Seed.json") << R"({"type": "Prefab", "root": )" << GetParam().seed << "}";
    ASSERT_NE(engine::Resources::LoadPrefab("Prefabs/Seed"), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u) << (log.Errors().empty() ? "" : log.Errors().front());
    EXPECT_NE(log.Errors().front().find(GetParam().expected), std::string::npos) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeedContentTest, ::testing::ValuesIn(kSeeds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
