/*
 * Writes small sets of broken content to a temporary folder and checks that the content validator
 * and the game's own loading both log the expected error. Each table row gives the files, what to
 * load and the error text. The fixture writes the files before the test body runs and deletes them
 * afterwards. The body then reads the same folder twice, each time with a fresh engine and log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/data/ListWorldDataP.h"
#include "tests/support/LogCapture.h"

namespace {

// Content that reads well but cannot be played: each file set must be refused with the same error, naming
// the file and the field, by the content validator and by the game loading it.
struct UnplayableCase {
    // Serves as both the temporary folder's suffix and the test's name, so it must be unique in
    // the table and hold only letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Maps a path relative to the content root to the file's text.
    std::map<std::string, std::string> files;
    const char* load;  // what the game loads: a world catalogue (Datas/...) or a prefab (Prefabs/...)
    const char* expected;
};

// Written to two differently named files by the duplicate case, so the rooms clash by ID and not
// by path.
const char* const kRoomA = R"({"type": "RoomData", "ID": "a1", "Name": "a1"})";

// Indices in the expected paths count from zero: the gate's collider is its second component,
// hence /root/components/1, and world B is the second world, hence /Datas/1. The two huge sizes
// take different routes: 1e39 is above the largest float, about 3.4e38, and is refused as a
// malformed vector, while 1e30 fits in a float and is refused as a size that cannot collide.
const UnplayableCase kUnplayable[] = {
    {"NegativeControllerRadius",
     {{"Prefabs/Player.json",
       R"({"type": "Prefab", "root": {"name": "Player", "components": [{"type": "CharacterController", "radius": -0.5}]}})"}},
     "Prefabs/Player",
     "Prefabs/Player.json: /root/components/0/radius: -0.5 m cannot collide: give a size from 0.001 to 10000 "
     "m"},
    {"ZeroBoxSize",
     {{"Prefabs/Floor.json",
       R"({"type": "Prefab", "root": {"name": "Floor", "components": [{"type": "BoxCollider", "size": [4, 0, 4]}]}})"}},
     "Prefabs/Floor",
     "Prefabs/Floor.json: /root/components/0/size: [4, 0, 4] cannot collide"},
    {"ZeroSphereRadius",
     {{"Prefabs/Ball.json",
       R"({"type": "Prefab", "root": {"name": "Ball", "components": [{"type": "SphereCollider", "radius": 0}]}})"}},
     "Prefabs/Ball",
     "Prefabs/Ball.json: /root/components/0/radius: 0 m cannot collide"},
    // Beyond float range a size would become infinite, and NaN after scaling.
    {"SizeBeyondFloatRange",
     {{"Prefabs/Wall.json",
       R"({"type": "Prefab", "root": {"name": "Wall", "components": [{"type": "BoxCollider", "size": [1e39, 1, 1]}]}})"}},
     "Prefabs/Wall",
     "Prefabs/Wall.json: /root/components/0/size: expected [x, y, z]"},
    {"CheckpointTriggerOf1e30Metres",
     {{"Prefabs/Gate.json",
       R"({"type": "Prefab", "root": {"name": "Gate", "components": [{"type": "CheckPoint"},
          {"type": "BoxCollider", "isTrigger": true, "size": [1e30, 3, 1]}]}})"}},
     "Prefabs/Gate",
     "Prefabs/Gate.json: /root/components/1/size: [1e+30, 3, 1] cannot collide"},
    {"EmptyWorldList",
     {{"Datas/_List/Worlds.json", R"({"type": "ListWorldDataP", "ID": "worlds", "Datas": []})"}},
     "Datas/_List/Worlds",
     "Datas/_List/Worlds.json: /Datas: the world catalogue has no world"},
    {"DuplicateRoomIds",
     {{"Datas/_List/Worlds.json",
       R"({"type": "ListWorldDataP", "ID": "worlds", "Datas": ["Datas/Worlds/A", "Datas/Worlds/B"]})"},
      {"Datas/Worlds/A.json", R"({"type": "WorldDataP", "ID": "A", "Datas": ["Datas/Rooms/a1"]})"},
      {"Datas/Worlds/B.json", R"({"type": "WorldDataP", "ID": "B", "Datas": ["Datas/Rooms/again"]})"},
      {"Datas/Rooms/a1.json", kRoomA},
      {"Datas/Rooms/again.json", kRoomA}},
     "Datas/_List/Worlds",
     "Datas/_List/Worlds.json: /Datas/1: world 'B' holds a room with ID 'a1', as world 'A' does"},
};

class UnplayableContentTest : public ::testing::TestWithParam<UnplayableCase> {
  protected:
    UnplayableContentTest() {
        root = std::filesystem::path(testing::TempDir()) /
               (std::string("roomrun_unplayable_") + GetParam().name);
        // Clears what an interrupted earlier run may have left, since a stray file would become
        // part of the content under test.
        std::filesystem::remove_all(root);
        for (const auto& [path, text] : GetParam().files) {
            // An output stream does not create folders, so the parents must exist before the file
            // is opened.
            std::filesystem::create_directories((root / path).parent_path());
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before anything reads it.
            std::ofstream(root / path) << text;
        }
    }
    ~UnplayableContentTest() override { std::filesystem::remove_all(root); }

    // A fresh engine with the game's types, reading `root`.
    struct Session {
        // The engine and the log capture are members, so both exist before this body registers
        // types and sets the root. Loading comes only after the constructor, when the types named
        // in the JSON are known.
        explicit Session(const std::filesystem::path& root) {
            engine::RegisterModuleTypes();
            RegisterGameTypes();
            engine::Resources::SetRoot(root);
        }
        engine::Engine engine;
        LogCapture log;
    };

    std::filesystem::path root;
};

TEST_P(UnplayableContentTest, IsRefusedByTheValidatorAndTheGameAlike) {
    const UnplayableCase& c = GetParam();
    {
        // The inner block ends this session before the game's begins, so an error logged by the
        // validator cannot satisfy the check on the game.
        Session validator(root);
        EXPECT_GT(engine::ContentValidator::Run().problems, 0);
        EXPECT_TRUE(validator.log.HasError(c.expected))
            << (validator.log.Errors().empty() ? "no error" : validator.log.Errors()[0]);
    }
    Session game(root);
    // The path prefix picks the loader: "Datas/_List/Worlds" loads as a world catalogue,
    // "Prefabs/Ball" as a prefab. The result is ignored because the logged error is what counts.
    if (std::string(c.load).starts_with("Datas/"))
        engine::Resources::LoadAsset<ListWorldDataP>(c.load);
    else
        engine::Resources::LoadPrefab(c.load);
    EXPECT_TRUE(game.log.HasError(c.expected))
        << (game.log.Errors().empty() ? "no error" : game.log.Errors()[0]);
}

INSTANTIATE_TEST_SUITE_P(Content, UnplayableContentTest, ::testing::ValuesIn(kUnplayable),
                         [](const ::testing::TestParamInfo<UnplayableCase>& info) {
                             // Names each test after its row, such as ZeroBoxSize, instead of a
                             // bare index.
                             return info.param.name;
                         });

}  // namespace
