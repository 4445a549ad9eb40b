#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/input/UITouchPanelP.h"
#include "tests/support/TestWorld.h"

// What the player would read of the input manager late in a frame, after every update.
struct PressSnapshot {
    bool jump = false;
    bool up = false;
    bool down = false;
    InputData jumpData;
};

class InputProbe : public engine::Component {
  public:
    void LateUpdate() override {
        InputManagerP& manager = *InputManagerP::Ins();
        last = {manager.IsPressedJump(), manager.IsPressingUp(), manager.IsPressingDown(),
                manager.GetInputData(InputManagerP::JumpID)};
    }
    PressSnapshot last;
};

// The play screen's controls on the headless 1280 × 720 screen (one canvas unit per pixel), every one of
// them shown (the screen shows Jump or Up/Down, by whether the player flies), an input manager, and what
// the controls publish: the last movement input and every look delta.
class PlayControlsFixture : public ::testing::Test, public TestWorld {
  protected:
    PlayControlsFixture() {
        engine::RegisterModuleTypes();
        RegisterGameTypes();
        engine::UiSystem::Install(engine);
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        manager = engine::GameObject::Create("InputManager")->AddComponent<InputManagerP>();
        probe = engine::GameObject::Create("Probe")->AddComponent<InputProbe>();
        engine::GameObject* prefab = engine::Resources::LoadPrefab("GUI/PlayGUIP");
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* screen = prefab ? engine::Instantiate(*prefab) : nullptr;
        if (screen) screen->SetName("PlayGUIP");
        moveChanged =
            ControlPositionJoyStick::OnChangeMoveInput.Add([this](engine::Vector2 input) { move = input; });
        looked = UITouchPanelP::OnChangeInput.Add([this](engine::Vector2 delta) { looks.push_back(delta); });
        engine.Tick();
        for (const char* group : {"flyGroup", "normalGroup"}) {
            engine::Transform* controls = screen ? screen->transform().Find(group) : nullptr;
            EXPECT_NE(controls, nullptr) << group;
            if (controls) controls->gameObject().SetActive(true);
        }
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }

    static engine::Vector2 CenterOf(const char* path) {
        engine::GameObject* element = engine::UiQuery::Find(path);
        EXPECT_NE(element, nullptr) << path;
        return element ? engine::UiQuery::CenterOf(*element) : engine::Vector2(0.f);
    }

    // One frame; what the probe saw in it.
    PressSnapshot Frame() {
        engine.Tick();
        return probe->last;
    }

    InputManagerP* manager = nullptr;
    InputProbe* probe = nullptr;
    engine::Vector2 move{0.f};
    std::vector<engine::Vector2> looks;
    engine::Subscription moveChanged;
    engine::Subscription looked;
};
