#include "game/player/input/InputButtonP.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"
#include "game/player/input/InputManagerP.h"

void InputButtonP::Start() {
    if (ID.empty())
        engine::Log::Error(
            fmt::format("InputButtonP on '{}' has no ID: set its ID to \"Jump\", \"Up\" or \"Down\"",
                        gameObject().Path()));
}

void InputButtonP::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    // A button that does not respond (greyed out, under a blocking group) takes no press.
    if (!IsResponsive()) return;
    isPressed = true;
    if (InputManagerP* manager = InputManagerP::Ins()) {
        InputData& data = manager->GetInputData(ID);
        data.IsPressing = true;
        data.IsPressDown = true;
    }
}

void InputButtonP::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    Release();
}

void InputButtonP::Update() {
    Button::Update();
    if (InputManagerP* manager = InputManagerP::Ins()) manager->GetInputData(ID).IsPressing = isPressed;
}

void InputButtonP::OnDisable() {
    Button::OnDisable();
    // A hidden button no longer updates its entry: a hold must not outlive it (fly up swapped for jump).
    Release();
}

void InputButtonP::Release() {
    if (!isPressed) return;
    isPressed = false;
    if (InputManagerP* manager = InputManagerP::Ins()) {
        InputData& data = manager->GetInputData(ID);
        data.IsPressing = false;
        data.IsPressUp = true;
    }
}

void InputButtonP::RegisterType() {
    engine::TypeRegistry::Component<InputButtonP>("InputButtonP")
        .Base<engine::Button>()
        .Field("ID", &InputButtonP::ID);
}
