/*
 * Turns the input of a running session into lines of JSON, one action to a line, each with the
 * frame a script should play it in. Install opens the file and creates the component, and Awake
 * subscribes to the stick, look and button events and adds three engine hooks. The events write as
 * they arrive, while AfterUpdates polls the keys and the held buttons each frame. A hold spans
 * frames, so heldSince_ keeps its start until EndHold writes it. OnDestroy ends the holds still
 * open and writes the quit line last.
 */
#include "game/autopilot/InputRecorder.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/input/InputButtonP.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/input/UITouchPanelP.h"

namespace {

// The order is shared with heldSince_, and Jump must stay at index 0: AfterUpdates writes a press
// without a finger for that index alone.
constexpr std::array<const char*, 3> kButtons{InputManagerP::JumpID, InputManagerP::UpID,
                                              InputManagerP::DownID};

// Enough digits that a float reads back as the same float.
std::string Pair(engine::Vector2 v) {
    return fmt::format("[{:.9g}, {:.9g}]", v.x, v.y);
}

// A backslash goes before each quote or backslash, so an object name that contains one cannot end
// the JSON string early.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The path an input script taps an element by: from its screen's root canvas down by object names.
std::string TapPath(const engine::GameObject& element) {
    const engine::Transform* screen = nullptr;
    // The loop does not stop at the first canvas it meets, so with nested canvases the outermost
    // one becomes the screen.
    for (const engine::Transform* at = &element.transform(); at; at = at->Parent())
        if (at->gameObject().GetComponent<engine::Canvas>()) screen = at;
    if (!screen) return {};
    std::string path;
    // Climbs a second time and puts each name in front, up to and including the screen: "Button1",
    // then "Panel/Button1", then "MapGUI/Panel/Button1".
    for (const engine::Transform* at = &element.transform(); at != screen->Parent(); at = at->Parent())
        path = at->gameObject().Name() + (path.empty() ? "" : "/" + path);
    return path;
}

}  // namespace

InputRecorder* InputRecorder::Install(const std::filesystem::path& file) {
    // Opened before any object is created, so a failure leaves nothing to undo. An earlier
    // recording in the same file is dropped.
    std::ofstream out(file, std::ios::out | std::ios::trunc);
    if (!out) {
        engine::Log::Error(fmt::format("--record: cannot write the input script '{}'", file.string()));
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create("InputRecorder");
    engine::GameObject::DontDestroyOnLoad(object);
    // Awake writes nothing, so it may run before the file is handed over below.
    InputRecorder* recorder = object->AddComponent<InputRecorder>();
    recorder->file_ = file;
    recorder->out_ = std::move(out);
    engine::Log::Info(fmt::format("Recording the input to '{}'", file.string()));
    return recorder;
}

void InputRecorder::Awake() {
    moved_ = ControlPositionJoyStick::OnChangeMoveInput.Add(this, &InputRecorder::OnMove);
    looked_ = UITouchPanelP::OnChangeInput.Add(this, &InputRecorder::OnLook);
    clicked_ = engine::Button::OnPointerClicked.Add(this, &InputRecorder::OnClicked);
    engine::Engine& engine = engine::Engine::Current();
    hook_ = engine.AddHook(engine::FramePhase::Render, [this] { AfterUpdates(); });
    // The two order values are the ends of the int range, so that inFrame_ also covers the other
    // hooks of the first and last phases.
    frameStartHook_ = engine.AddHook(
        engine::FramePhase::PlatformEvents, [this] { inFrame_ = true; }, std::numeric_limits<int>::min());
    frameEndHook_ = engine.AddHook(
        engine::FramePhase::EndOfFrame, [this] { inFrame_ = false; }, std::numeric_limits<int>::max());
}

void InputRecorder::OnDestroy() {
    // The hooks capture `this`, so they must not outlive the component.
    for (const int hook : {hook_, frameStartHook_, frameEndHook_})
        engine::Engine::Current().RemoveHook(hook);
    const long long frame = engine::Time::FrameCount();
    // A button still down gets no release, so its hold ends with the session: down at frame 100
    // and ended at 160, it is written for frame 100 with a length of 60.
    for (size_t i = 0; i < heldSince_.size(); ++i)
        if (heldSince_[i] >= 0) EndHold(i, frame);
    // The replay stops where the session stopped.
    Write(frame, "\"quit\": true");
}

void InputRecorder::OnMove(engine::Vector2 input) {
    // move_ starts at zero, so a first event with a zero stick is dropped too.
    if (input == move_) return;
    move_ = input;
    Write(engine::Time::FrameCount(), "\"move\": " + Pair(input));
}

void InputRecorder::OnLook(engine::Vector2 delta) {
    // Unlike a move, a value equal to the last is written again, since two equal drags turn the
    // view twice.
    Write(LandingFrame(), "\"look\": " + Pair(delta));
}

void InputRecorder::OnClicked(const engine::Button& button) {
    // The play controls' buttons are recorded as the holds they are.
    if (button.gameObject().GetComponent<InputButtonP>()) return;
    const std::string path = TapPath(button.gameObject());
    if (path.empty()) return;
    Write(LandingFrame(), "\"tap\": " + Quoted(path));
}

void InputRecorder::AfterUpdates() {
    const long long frame = engine::Time::FrameCount();
    // Both tests run for each key, so one pressed and let go in the same frame gets both lines,
    // down first.
    for (int code = 1; code < engine::kKeyCodeCount; ++code) {
        const auto key = static_cast<engine::KeyCode>(code);
        if (engine::Input::GetKeyDown(key)) Write(frame, "\"key_down\": " + Quoted(engine::KeyCodeName(key)));
        if (engine::Input::GetKeyUp(key)) Write(frame, "\"key_up\": " + Quoted(engine::KeyCodeName(key)));
    }
    InputManagerP* input = InputManagerP::Ins();
    // The keys are handled above this return, so they are recorded even while there is no
    // InputManagerP.
    if (!input) return;
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const InputData& data = input->GetInputData(kButtons[i]);
        // heldSince_ is set only for a press under a finger, so the end of a scripted jump closes
        // no hold.
        if (heldSince_[i] >= 0 && !data.IsPressing) EndHold(i, frame);
        if (!data.IsPressDown) continue;
        if (data.IsPressing) {
            heldSince_[i] = frame;
        } else if (i == 0) {
            // A press with no finger on the button: a scripted jump.
            Write(frame, "\"jump\": true");
        }
    }
}

// A hold from frame 100 to 112 lasts 12. One that began in the frame the session ends would last
// 0, so the length is raised to 1.
void InputRecorder::EndHold(size_t button, long long frame) {
    const long long since = heldSince_[button];
    heldSince_[button] = -1;
    // A script's finger lands in the frame of its hold line.
    Write(since,
          fmt::format("\"hold\": \"{}\", \"for\": {}", kButtons[button], std::max(1LL, frame - since)));
}

// A tap handled during frame 200 is written for 201; one that comes while inFrame_ is false keeps
// the current count.
long long InputRecorder::LandingFrame() const {
    return engine::Time::FrameCount() + (inFrame_ ? 1 : 0);
}

void InputRecorder::Write(long long frame, const std::string& action) {
    out_ << "{\"frame\": " << frame << ", " << action << "}\n";
    out_.flush();
    // A failed stream stays failed, so the error is logged again for each later line.
    if (!out_)
        engine::Log::Error(fmt::format("--record: writing the input script '{}' failed", file_.string()));
}
