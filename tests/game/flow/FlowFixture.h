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
#include "extension/gui/BaseGUI.h"
#include "extension/gui/GUIController.h"
#include "game/GameTypes.h"
#include "game/data/ListWorldDataP.h"
#include "game/data/WorldDataP.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/WorldLoader.h"
#include "game/player/PlayerP.h"
#include "tests/support/ServiceRecorder.h"
#include "tests/support/TestWorld.h"

// The test world with physics, input and every content type, on the flow fixtures: a first scene with the
// managers and the player, worlds A and B of three rooms each (a1 unlocked by default, b3 the last room).
// What the flow asks of the services is recorded from the start.
class FlowFixture : public ::testing::Test, public TestWorld {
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

    // Launches and runs until the first world is in, the player activated and the loading screen closed.
    void StartGame(const std::string& scene = "Main") {
        Launch(scene);
        ASSERT_TRUE(
            RunUntil([this] { return Loader() && Loader()->IsInitialized() && Player()->IsActivated(); }));
        // The loading screen closes on the frame after, and fades out over the play screen.
        ASSERT_TRUE(RunUntil([this] { return services.Opened("PlayGUIP"); }, 5));
        ASSERT_TRUE(RunUntil([] {
            const auto* loading = VornExtension::GUI::GUIController::Ins()->FindGUI("LoadingGUI");
            return !loading || !loading->gameObject().ActiveSelf();
        }));
    }

    // Runs until the world loader has completed `count` loads in all.
    bool RunUntilLoads(int count) {
        return RunUntil([&] { return services.Worlds().size() == static_cast<size_t>(count); });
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

    ServiceRecorder services;
};
