#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/GameTypes.h"
#include "game/data/ListWorldDataP.h"
#include "game/data/WorldDataP.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/WorldLoader.h"
#include "game/player/PlayerP.h"
#include "tests/support/LogCapture.h"

// A headless engine with physics, input and every content type, on the flow fixtures: a first scene with the
// managers and the player, worlds A and B of three rooms each (a1 unlocked by default, b3 the last room).
class FlowFixture : public ::testing::Test {
  protected:
    explicit FlowFixture(const std::string& root = ROOMRUN_TEST_DATA_DIR "/flow") {
        engine::PhysicsWorld::Install(engine);
        engine::InputSystem::Install(engine);
        engine::Resources::SetRoot(root);
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        engine::Resources::InstallSceneSource(engine.Scenes());
    }

    void Launch(const std::string& scene = "Main") { ASSERT_TRUE(engine.Scenes().LoadFirstScene(scene)); }

    // Runs frames until `done` holds; false when it still does not after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            engine.Tick();
        return done();
    }

    // Launches and runs until the first world is in, the player activated and the loading screen closed.
    void StartGame(const std::string& scene = "Main") {
        Launch(scene);
        ASSERT_TRUE(
            RunUntil([this] { return Loader() && Loader()->IsInitialized() && Player()->IsActivated(); }));
        // The loading screen closes on the frame after.
        ASSERT_TRUE(RunUntil([this] { return Requested("Open PlayGUIP"); }, 5));
    }

    // Runs until the world loader has completed `count` loads in all.
    bool RunUntilLoads(int count) {
        return RunUntil([&] { return LinesStarting("loaded world").size() == static_cast<size_t>(count); });
    }

    void PressKey(engine::KeyCode key) {
        engine::InputSystem::PressKey(key);
        engine.Tick();
        engine::InputSystem::ReleaseKey(key);
    }

    static void Unlock(const std::vector<std::string>& rooms) {
        for (const auto& id : rooms)
            engine::PlayerPrefs::SetInt("FEATURE_UNLOCKED_" + id, 1);
    }
    // Through the catalogue, so rooms unlocked by default count.
    static bool IsUnlocked(const std::string& room) {
        return Data()->Worlds->FindWorld(room)->GetData(room)->IsUnlocked();
    }

    static GameplayManagerP* Gameplay() { return GameplayManagerP::Ins(); }
    static WorldLoader* Loader() { return WorldLoader::Ins(); }
    static DataManagerP* Data() { return DataManagerP::Ins(); }
    static PlayerP* Player() { return Gameplay()->Player(); }
    static std::string WorldID() { return Loader()->CurrentWorld() ? Loader()->CurrentWorld()->ID : ""; }
    static std::string RoomID() {
        const CheckPointManager* rooms = Gameplay()->RoomManager();
        return rooms && rooms->GetCurrentRoom() ? rooms->GetCurrentRoom()->RoomID() : "";
    }
    // Where a room of the loaded world places the player.
    static engine::Vector3 StartOf(const std::string& room) {
        return Gameplay()->RoomManager()->FindRoom(room)->StartPoint->Position();
    }

    // Info and warning lines that begin with `prefix`, in order.
    std::vector<std::string> LinesStarting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : log.Lines())
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }
    // The analytics events sent, as "name (param=value, ...)".
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> found;
        for (const auto& line : LinesStarting("Log event: " + name)) {
            const std::string event = line.substr(std::string("Log event: ").size());
            const size_t skipped = event.find(" skipped (");
            const std::string text = event.substr(0, skipped);
            if (text == name || text.rfind(name + " (", 0) == 0) found.push_back(text);
        }
        return found;
    }
    // The screens asked for, in order, as "Open CheckPointGUI" or "Close PlayGUIP".
    std::vector<std::string> ScreenRequests() const {
        std::vector<std::string> found;
        for (const auto& line : log.Lines())
            if (line.rfind("Open ", 0) == 0 || line.rfind("Close ", 0) == 0)
                found.push_back(line.substr(0, line.find(" skipped (")));
        return found;
    }
    bool Requested(const std::string& request) const {
        for (const auto& r : ScreenRequests())
            if (r == request) return true;
        return false;
    }

    engine::Engine engine;
    LogCapture log;
};
