#include "game/player/movement/PlayerRuntime.h"

#include <fmt/format.h>

#include "engine/app/InputScriptAction.h"
#include "engine/app/InputScriptActions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiQuery.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/input/InputButtonP.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/input/UITouchPanelP.h"

namespace {

// The first movement area with a stick in the loaded scenes. The play screen's area counts while the screen
// is closed (a move then waits there for its reopening); prefab templates, kept under an inactive root, do
// not.
ControlPositionJoyStick* FindMoveArea() {
    ControlPositionJoyStick* found = nullptr;
    engine::Engine::Current().Scenes().ForEachScene([&found](engine::Scene& scene) {
        for (engine::GameObject* root : scene.RootObjects()) {
            if (found) return;
            if (!root->ActiveSelf()) continue;
            for (ControlPositionJoyStick* area :
                 root->GetComponentsInChildren<ControlPositionJoyStick>(true)) {
                if (area->_mJoyStick) {
                    found = area;
                    return;
                }
            }
        }
    });
    return found;
}

// The stick keeps the input until the next "move", as a thumb would hold it, and gets it back when the
// play screen reopens after a revival.
void Move(const engine::InputScriptAction& action) {
    ControlPositionJoyStick* area = FindMoveArea();
    if (!area) {
        engine::Log::Error(
            fmt::format("input script line {}: \"move\" found no movement joystick in the "
                        "loaded scenes; the play controls must be loaded first",
                        action.line));
        return;
    }
    area->HoldScriptedInput(action.vector);
}

void Look(const engine::InputScriptAction& action) {
    UITouchPanelP::OnChangeInput.Invoke(action.vector);
}

// A press seen by this frame's updates only, as a tap on the Jump button.
void Jump(const engine::InputScriptAction& action) {
    InputManagerP* input = InputManagerP::Ins();
    if (!input) {
        engine::Log::Error(
            fmt::format("input script line {}: \"jump\" found no InputManagerP in the loaded "
                        "scenes; the first scene must be loaded first",
                        action.line));
        return;
    }
    InputData& jump = input->GetInputData(InputManagerP::JumpID);
    jump.IsPressDown = true;
}

// The IDs the input manager answers to; a hold of any other would press nothing.
std::string CheckHoldButton(const engine::InputScriptAction& action) {
    for (const char* id : {InputManagerP::JumpID, InputManagerP::UpID, InputManagerP::DownID})
        if (action.text == id) return {};
    return fmt::format("names no input button '{}' (the play controls' buttons are Jump, Up and Down)",
                       action.text);
}

// The first active on-screen button of that ID in the loaded scenes.
InputButtonP* FindInputButton(std::string_view id) {
    InputButtonP* found = nullptr;
    engine::Engine::Current().Scenes().ForEachScene([&found, id](engine::Scene& scene) {
        for (engine::GameObject* root : scene.RootObjects()) {
            if (found) return;
            for (InputButtonP* button : root->GetComponentsInChildren<InputButtonP>(false)) {
                if (button->ID == id) {
                    found = button;
                    return;
                }
            }
        }
    });
    return found;
}

// A finger on the button, as a thumb would hold it: down in this frame, up `for` frames later.
void Hold(const engine::InputScriptAction& action) {
    InputButtonP* button = FindInputButton(action.text);
    if (!button) {
        engine::Log::Error(
            fmt::format("input script line {}: \"hold\" found no active '{}' button in the loaded scenes; "
                        "the play controls must be loaded first",
                        action.line, action.text));
        return;
    }
    engine::UiQuery::Hold(button->gameObject(), action.forFrames);
}

}  // namespace

void RegisterPlayerRuntime() {
    engine::InputScriptActions::Register("move", &Move);
    engine::InputScriptActions::Register("look", &Look);
    engine::InputScriptActions::Register("jump", &Jump);
    engine::InputScriptActions::Register("hold", &Hold);
    engine::InputScriptActions::RegisterCheck("hold", &CheckHoldButton);
}
