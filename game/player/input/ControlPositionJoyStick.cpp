/*
 * Hands the touches of an area to its joystick and publishes the resulting movement every frame. A
 * press claims the joystick for one finger through activePointer, and drags and releases of other
 * fingers are ignored until it is let go. SetMainJoyStick ties the joystick, its rectangle and its
 * callbacks together, so it has to run before touches do anything. A scripted input is kept
 * outside the instance, so it outlasts the area being hidden.
 */
#include "game/player/input/ControlPositionJoyStick.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/input/StickInput.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

engine::StaticEvent<engine::Vector2> ControlPositionJoyStick::OnChangeMoveInput;

namespace {

// Below this squared length the keys count as not held.
constexpr float kKeysHeld = 0.1f;
// Shorter key vectors read as zero.
constexpr float kNormaliseEpsilon = 1e-5f;

// Diagonal keys (1, 1) become about (0.71, 0.71), no faster than a single key. The length check
// avoids dividing by zero when nothing is held.
engine::Vector2 Normalised(engine::Vector2 v) {
    const float length = glm::length(v);
    return length > kNormaliseEpsilon ? v / length : engine::Vector2(0.f);
}

}  // namespace

void ControlPositionJoyStick::Awake() {
    if (engine::Joystick* authored = _mJoyStick.Get()) SetMainJoyStick(authored);
}

void ControlPositionJoyStick::SetMainJoyStick(engine::Joystick* joystick) {
    // Awake passes the joystick already stored, which is not a change and releases nothing. For a
    // real change, the callbacks go first so that the release doesn't reach this object's
    // handlers, and the release comes before _mJoyStick is replaced because it works on that
    // field.
    if (engine::Joystick* previous = _mJoyStick.Get(); previous && previous != joystick) {
        joystickEvents.clear();
        if (activePointer) ReleaseJoystick();
    }
    _mJoyStick = joystick;
    JoyStickRect = joystick ? joystick->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!joystick) return;
    if (&joystick->gameObject() == &gameObject())
        engine::Log::Error(
            fmt::format("ControlPositionJoyStick on '{}': its joystick must sit on a child object, as "
                        "hiding the joystick would hide the whole area",
                        gameObject().Path()));
    Subscribe(*joystick);
    // Runs once _mJoyStick, its rectangle and the callbacks are in place, so a variant can rely on
    // them.
    Init();
    joystick->SetUp();
    ShowJoystick(false);
}

void ControlPositionJoyStick::Subscribe(engine::Joystick& joystick) {
    // Attaching the same joystick again must not leave each callback registered twice.
    joystickEvents.clear();
    joystickEvents.push_back(
        joystick.OnPointerUpCallBack.Add(this, &ControlPositionJoyStick::OnPointerUpCallback));
    joystickEvents.push_back(
        joystick.OnPointerDownCallBack.Add(this, &ControlPositionJoyStick::OnPointerDownCallback));
    joystickEvents.push_back(joystick.OnDragCallBack.Add(this, &ControlPositionJoyStick::OnDragCallback));
}

engine::Vector2 ControlPositionJoyStick::MoveInput() const {
    const engine::Vector2 keys =
        Normalised({engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")});
    // After normalising, the squared length is either 0 or about 1, so the threshold only tells
    // held from not held. Held keys win over the joystick.
    if (glm::dot(keys, keys) >= kKeysHeld) return keys;
    const engine::Joystick* joystick = _mJoyStick.Get();
    return joystick ? engine::StickInput::Clamp(joystick->Direction()) : engine::Vector2(0.f);
}

namespace {
// The scripted thumb's input while a script holds one.
engine::Static<std::optional<engine::Vector2>> scriptedInput;
}  // namespace

// The input is stored even without a joystick, so OnEnable can still apply it later.
void ControlPositionJoyStick::HoldScriptedInput(engine::Vector2 input) {
    *scriptedInput = input;
    if (engine::Joystick* joystick = _mJoyStick.Get()) joystick->input = input;
}

void ControlPositionJoyStick::OnEnable() {
    engine::Joystick* joystick = _mJoyStick.Get();
    // The first star opens the static holder, the second the optional inside it.
    if (joystick && scriptedInput->has_value()) joystick->input = **scriptedInput;
}

void ControlPositionJoyStick::Update() {
    OnChangeMoveInput.Invoke(MoveInput());
}

void ControlPositionJoyStick::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Joystick* joystick = _mJoyStick.Get();
    // A second finger landing while the first still holds the joystick is ignored.
    if (!joystick || activePointer) return;
    activePointer = eventData.pointerId;
    // The stick moves under the thumb before the press is passed on, so the joystick handles the
    // press from its new place.
    if (engine::RectTransform* stick = JoyStickRect.Get()) {
        // The anchored position counts from the anchor reference, so that is subtracted from the
        // point in the area: 300 with a reference at 100 gives 200.
        if (engine::RectTransform* area = stick->ParentRect())
            stick->SetAnchoredPosition(area->ScreenToLocalPoint(eventData.position) -
                                       stick->AnchorReference());
    }
    // A hidden joystick has to be active again before it handles the press.
    ShowJoystick(true);
    joystick->OnPointerDown(eventData);
}

void ControlPositionJoyStick::OnDrag(engine::PointerEventData& eventData) {
    engine::Joystick* joystick = _mJoyStick.Get();
    // An empty activePointer equals no id, so drags without a claimed press are dropped.
    if (joystick && activePointer == eventData.pointerId) joystick->OnDrag(eventData);
}

void ControlPositionJoyStick::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Joystick* joystick = _mJoyStick.Get();
    if (!joystick || activePointer != eventData.pointerId) return;
    // Freed before the joystick raises its callbacks, so a handler that looks at the area finds it
    // released.
    activePointer.reset();
    joystick->OnPointerUp(eventData);
    ShowJoystick(false);
}

void ControlPositionJoyStick::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    if (engine::Joystick* joystick = _mJoyStick.Get()) joystick->OnInitializePotentialDrag(eventData);
}

// A joystick on this same object is left alone, since deactivating it would switch off this
// component too.
void ControlPositionJoyStick::ShowJoystick(bool held) {
    if (engine::Joystick* joystick = _mJoyStick.Get())
        if (&joystick->gameObject() != &gameObject())
            joystick->gameObject().SetActive(held || !disableWhenNotUse);
}

void ControlPositionJoyStick::ReleaseJoystick() {
    activePointer.reset();
    if (engine::Joystick* joystick = _mJoyStick.Get()) {
        // No finger caused this release, so the joystick gets blank event data. This runs even
        // when no finger was claimed.
        engine::PointerEventData released;
        joystick->OnPointerUp(released);
    }
}

void ControlPositionJoyStick::OnDisable() {
    ReleaseJoystick();
    ShowJoystick(false);
}

// Gaining focus releases as well as losing it. A finger lifted while the game was away may never
// report it, and its claim would keep later presses out.
void ControlPositionJoyStick::OnApplicationFocus(bool) {
    ReleaseJoystick();
}

void ControlPositionJoyStick::OnApplicationPause(bool) {
    ReleaseJoystick();
}

void ControlPositionJoyStick::RegisterType() {
    // JoyStickRect is not registered, as SetMainJoyStick derives it from the joystick.
    engine::TypeRegistry::Component<ControlPositionJoyStick>("ControlPositionJoyStick")
        .Field("_mJoyStick", &ControlPositionJoyStick::_mJoyStick)
        .Field("disableWhenNotUse", &ControlPositionJoyStick::disableWhenNotUse);
}
