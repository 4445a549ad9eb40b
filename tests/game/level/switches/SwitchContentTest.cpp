/*
 * Writes a prefab with deliberate mistakes to a temporary resource root, loads it and checks the
 * errors that are logged. Each error has to name the file and the JSON path of the faulty value,
 * and one bad entry must not keep the other parts from loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/ModuleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/level/switches/MapButton.h"
#include "tests/support/TestWorld.h"

namespace {

// A button and its parts authored in a prefab: what cannot play is reported with the file and the place.
class SwitchContentTest : public ::testing::Test, public TestWorld {
  protected:
    // Types are registered before anything loads, because the prefab refers to its components by
    // type name. The root is emptied first so that no file from an earlier run is found.
    SwitchContentTest() {
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        root = std::filesystem::path(testing::TempDir()) / "roomrun_switch_content";
        std::filesystem::remove_all(root);
        engine::Resources::SetRoot(root);
    }
    ~SwitchContentTest() override { std::filesystem::remove_all(root); }

    // Parent directories are created first, as an output stream does not make them. The temporary
    // stream closes at the end of its statement, so the text is on disk before a load reads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    std::filesystem::path root;
};

TEST_F(SwitchContentTest, EmptyTogglerEntriesAndAGateWithoutItsPartAreReported) {
    // Three mistakes are planted: a null second entry in outsideToggles, a Gate without its main,
    // and a Cap whose timeOpen of 0 would be a speed because setSpeedBase is on.
    Write("Prefabs/Button.json", R"({"type": "Prefab", "root": {"name": "Button",
        "components": [{"type": "BoxCollider"},
                       {"type": "MapButton", "mainCollider": {"object": "Button"}, "autoClose": true,
                        "outsideToggles": [{"object": "Button/Gate"}, null], "insideToggles": [{"object": "Button/Cap"}]}],
        "children": [{"name": "Gate", "components": [{"type": "TransformToggler", "timeOpen": 1}]},
                     {"name": "Cap", "components": [{"type": "TransformToggler", "main": {"object": "Button/Cap"},
                                                     "setSpeedBase": true, "timeOpen": 0}]}]}})");
    engine::GameObject* prefab = engine::Resources::LoadPrefab("Prefabs/Button");
    ASSERT_NE(prefab, nullptr);
    // Gate and Cap remain; the null entry is left out of the walk.
    EXPECT_EQ(prefab->GetComponent<MapButton>()->AllToggles().size(), 2u) << "the rest loads";
    EXPECT_TRUE(log.HasError("Prefabs/Button.json: /root/components/1/outsideToggles/1: it is empty"));
    EXPECT_TRUE(log.HasError("Prefabs/Button.json: /root/children/0/components/0/main: it is empty"));
    EXPECT_TRUE(log.HasError("Prefabs/Button.json: /root/children/1/components/0/timeOpen: 0 is a speed"));
    // The exact count shows that the valid parts of the prefab raise no errors of their own.
    EXPECT_EQ(log.Errors().size(), 3u) << (log.Errors().empty() ? "" : log.Errors().front());
}

}  // namespace
