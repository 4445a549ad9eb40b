/*
 * Loads one small prefab per case from a temporary content folder and checks what reaches the
 * error log. The fixture writes the two data assets the components refer to and points the
 * resources at the folder; the test then wraps the case's JSON into a prefab and loads it. Loading
 * must succeed for good and bad values alike. A case without a field expects an empty log, and a
 * case with one expects a single error giving file, component and field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/resources/Resources.h"
#include "tests/game/player/support/PlayerWorld.h"

namespace {

// One interactable authored in a prefab whose root holds a wall and a seat.
struct AuthoredCase {
    const char* name;
    const char* component;
    // The field reported; empty when the values can play.
    const char* field;
};
void PrintTo(const AuthoredCase& c, std::ostream* os) {
    *os << c.name;
}

// A faulty entry breaks one field only, because the test accepts exactly one error. Zero is the
// accepted edge: killRange 0 and openTime 0 load without errors, while -1 and -0.5 are reported.
const AuthoredCase kCases[] = {
    {"BombPlanThatPlays",
     R"({"type": "BombPlan", "RequireItem": "Datas/Bomb", "main": {"object": "Spot/Wall"}, "itemParent": {"object": "Spot/Seat"}, "killRange": 0})",
     ""},
    {"BombPlanWithoutItsBomb",
     R"({"type": "BombPlan", "main": {"object": "Spot/Wall"}, "itemParent": {"object": "Spot/Seat"}})",
     "RequireItem"},
    {"BombPlanWithoutItsWall",
     R"({"type": "BombPlan", "RequireItem": "Datas/Bomb", "itemParent": {"object": "Spot/Seat"}})", "main"},
    {"BombPlanWithoutItsSeat",
     R"({"type": "BombPlan", "RequireItem": "Datas/Bomb", "main": {"object": "Spot/Wall"}})", "itemParent"},
    {"BombPlanWithANegativeKillRange",
     R"({"type": "BombPlan", "RequireItem": "Datas/Bomb", "main": {"object": "Spot/Wall"}, "itemParent": {"object": "Spot/Seat"}, "killRange": -1})",
     "killRange"},
    {"ItemCreatorThatPlays", R"({"type": "ItemCreator", "itemData": "Datas/Bomb", "lockData": "Datas/Lock"})",
     ""},
    {"ItemCreatorWithoutItsItem", R"({"type": "ItemCreator", "lockData": "Datas/Lock"})", "itemData"},
    {"ItemCreatorWithoutItsLock", R"({"type": "ItemCreator", "itemData": "Datas/Bomb"})", "lockData"},
    {"DoorThatOpensAtOnce", R"({"type": "Door", "openTime": 0})", ""},
    {"DoorWithANegativeOpenTime", R"({"type": "Door", "openTime": -0.5})", "openTime"},
};

class InteractablesContentTest : public ::testing::Test,
                                 public PlayerWorld,
                                 public ::testing::WithParamInterface<AuthoredCase> {
  protected:
    InteractablesContentTest() {
        UseGameContent();
        // The case name keeps the folders apart, so cases run in parallel processes do not delete
        // each other's files; it must stay unique and usable in a path.
        root = std::filesystem::path(::testing::TempDir()) /
               (std::string("roomrun_interactables_") + GetParam().name);
        std::filesystem::remove_all(root);
        Write("Datas/Bomb.json", R"({"type": "ItemData", "ID": "item_bomb", "InfinityQuantity": false})");
        Write("Datas/Lock.json", R"({"type": "LockedFeatureData", "ID": "lock_1"})");
        engine::Resources::SetRoot(root);
    }
    ~InteractablesContentTest() override { std::filesystem::remove_all(root); }

    // Creates the parent folders first, since an output stream does not. The stream is a
    // temporary, so the file is closed before Write returns.
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    std::filesystem::path root;
};

TEST_P(InteractablesContentTest, AValueThatCannotPlayIsReportedWithFileAndField) {
    const AuthoredCase& c = GetParam();
    Write("Prefabs/X.json", std::string(R"({"type": "Prefab", "root": {"name": "Spot", "components": [)") +
                                c.component + R"(], "children": [{"name": "Wall"}, {"name": "Seat"}]}})");
    ASSERT_NE(engine::Resources::LoadPrefab("Prefabs/X"), nullptr) << "it loads all the same";
    const auto& errors = log.Errors();
    if (!*c.field) {
        // The message is built only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        return;
    }
    ASSERT_EQ(errors.size(), 1u);
    // For DoorWithANegativeOpenTime this is "Prefabs/X.json: /root/components/0/openTime: ", with
    // index 0 because the case's component is the only one on the root.
    EXPECT_NE(errors.front().find(std::string("Prefabs/X.json: /root/components/0/") + c.field + ": "),
              std::string::npos)
        << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Snippets, InteractablesContentTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
