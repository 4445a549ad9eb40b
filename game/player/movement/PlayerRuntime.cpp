#include "game/player/movement/PlayerRuntime.h"

#include <fmt/format.h>

#include "engine/app/InputScriptAction.h"
#include "engine/app/InputScriptActions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Joystick.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/input/UITouchPanelP.h"

namespace {

// The stick of the first movement area in the loaded scenes that has one.
engine::Joystick* FindMoveJoystick() {
    engine::Joystick* found = nullptr;
    engine::Engine::Current().Scenes().ForEachScene([&found](engine::Scene& scene) {
        for (engine::GameObject* root : scene.RootObjects()) {
            if (found) return;
            for (ControlPositionJoyStick* area :
                 root->GetComponentsInChildren<ControlPositionJoyStick>(true)) {
                if (area->_mJoyStick) {
                    found = area->_mJoyStick.Get();
                    return;
                }
            }
        }
    });
    return found;
}

// The stick keeps the input until the next "move", as a thumb would hold it.
void Move(const engine::InputScriptAction& action) {
    engine::Joystick* joystick = FindMoveJoystick();
    if (!joystick) {
        engine::Log::Error(
            fmt::format("input script line {}: \"move\" found no movement joystick in the "
                        "loaded scenes; the play controls must be loaded first",
                        action.line));
        return;
    }
    joystick->input = action.vector;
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

}  // namespace

void RegisterPlayerRuntime() {
    engine::InputScriptActions::Register("move", &Move);
    engine::InputScriptActions::Register("look", &Look);
    engine::InputScriptActions::Register("jump", &Jump);
}
