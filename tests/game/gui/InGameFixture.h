#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "extension/gui/GUIController.h"
#include "game/flow/DataManagerP.h"
#include "tests/game/flow/FlowFixture.h"

// The flow fixtures (worlds A and B of three rooms, the managers and the player) with the game's own screens
// of content/GUI and the UI installed: the roads of a checkpoint and of a death run through real screens.
class InGameFixture : public FlowFixture {
  protected:
    InGameFixture() : FlowFixture(ContentRoot()) { engine::UiSystem::Install(engine); }

    // A folder that holds the flow fixtures' data and scenes beside the game's screens.
    static std::string ContentRoot() {
        namespace fs = std::filesystem;
        // One per test process: ctest runs tests side by side.
        const fs::path root =
            fs::path(::testing::TempDir()) / ("ingame_content_" + std::to_string(::getpid()));
        const fs::path flow = fs::path(ROOMRUN_TEST_DATA_DIR) / "flow";
        fs::remove_all(root);
        fs::create_directories(root);
        fs::create_directory_symlink(fs::absolute(flow / "Datas"), root / "Datas");
        fs::create_directory_symlink(fs::absolute(flow / "scenes"), root / "scenes");
        // The screens and what they draw or spawn (the coin icons that fly to the counter).
        for (const char* folder : {"GUI", "Sprites", "Prefabs"})
            fs::create_directory_symlink(fs::absolute(fs::path(ROOMRUN_CONTENT_DIR) / folder), root / folder);
        return root.string();
    }

    // Starts as a returning player would: the first launch's view choice lies over every other popup and
    // would take the taps meant for them.
    void StartGame(const std::string& scene = "Main") {
        DataManagerP::SetIsSelectedView(true);
        FlowFixture::StartGame(scene);
    }

    static VornExtension::GUI::GUIController& Screens() { return *VornExtension::GUI::GUIController::Ins(); }
    template <class T>
    static T* Screen(const std::string& name) {
        return dynamic_cast<T*>(Screens().FindGUI(name));
    }
    static bool IsOpen(const std::string& screen) {
        const VornExtension::GUI::BaseGUI* gui = Screens().FindGUI(screen);
        return gui && gui->IsOpen();
    }
    static float TimeScale() { return engine::Time::TimeScale(); }
    // Taps a button of an open screen by its path, as an input script does, and runs the frame.
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::UiQuery::Tap(path)) << path;
        engine.Tick();
    }
};
