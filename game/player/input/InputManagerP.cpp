/*
 * Joins keyboard, mouse and on-screen buttons into the player's answers. Buttons write through
 * GetInputData, the questions read through Peek, and both share one map keyed by ID. SetUp hooks
 * ClearPressFlags to the end of each frame, and OnDestroy unhooks it.
 */
#include "game/player/input/InputManagerP.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/resources/TypeRegistry.h"

namespace {

constexpr int kRightMouseButton = 1;

}  // namespace

bool InputManagerP::IsPressingUp() const {
    return engine::Input::GetKey(engine::KeyCode::Space) || Peek(UpID).IsPressing;
}

bool InputManagerP::IsPressingDown() const {
    return engine::Input::GetMouseButton(kRightMouseButton) || Peek(DownID).IsPressing;
}

bool InputManagerP::IsPressedJump() const {
    return engine::Input::GetKeyDown(engine::KeyCode::Space) || Peek(JumpID).IsPressDown;
}

InputData& InputManagerP::GetInputData(std::string_view id) {
    const auto found = inputDatas.find(id);
    if (found != inputDatas.end()) return found->second;
    // A string is built only for a new ID. Map entries never move, so earlier references stay
    // valid as others are added.
    return inputDatas.emplace(std::string(id), InputData{}).first->second;
}

bool InputManagerP::IsPressing(std::string_view id) const {
    return Peek(id).IsPressing;
}

// Unlike GetInputData it adds nothing, so asking about an unknown ID leaves the map unchanged.
InputData InputManagerP::Peek(std::string_view id) const {
    const auto found = inputDatas.find(id);
    return found == inputDatas.end() ? InputData{} : found->second;
}

void InputManagerP::SetUp() {
    // After every update and late update, so no reader of this frame misses a press.
    clearHook =
        engine::Engine::Current().AddHook(engine::FramePhase::EndOfFrame, [this] { ClearPressFlags(); });
}

void InputManagerP::OnDestroy() {
    // The hook captures this, so it must go before the object does; 0 means none was added.
    if (clearHook != 0) engine::Engine::Current().RemoveHook(clearHook);
    clearHook = 0;
    Singleton::OnDestroy();
}

void InputManagerP::ClearPressFlags() {
    for (auto& [id, data] : inputDatas) {
        data.IsPressUp = false;
        data.IsPressDown = false;
    }
}

void InputManagerP::RegisterType() {
    engine::TypeRegistry::Component<InputManagerP>("InputManagerP");
}
