/*
 * Turns look drags into a target pitch and yaw and eases the rig toward them. Input writes only
 * targetAngle; UpdateRotation then turns the pivot, while Update separately moves the CFT to the
 * position UpdateClimbState picked. Both eases close a share of the remaining gap per frame, so
 * they start fast and settle softly.
 */
#include "game/player/camera/Rotator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "game/flow/DataManagerP.h"
#include "game/player/camera/PlayerViewSwitch.h"
#include "game/player/camera/VirtualCameraControllerP.h"

namespace {

// Share of the remaining gap to close this frame. The clamp stops a long frame from overshooting:
// rate 15 gives 0.3 at 0.02 s, but 1.5 at 0.1 s becomes 1 and lands on the target.
float StepFraction(float rate) {
    return std::clamp(rate * engine::Time::DeltaTime(), 0.f, 1.f);
}

}  // namespace

void Rotator::Start() {
    Refocus();
    // rotateStrength starts at 0, so drags would turn nothing until the stored setting is applied
    // here.
    UpdateRotateStrength(DataManagerP::SensitiveSeting());
    sensitivityChanged = DataManagerP::OnChangeSensitive.Add(this, &Rotator::UpdateRotateStrength);
}

void Rotator::Update() {
    if (!cft) return;
    const engine::Vector3 position = cft->LocalPosition();
    cft->SetLocalPosition(position + (cftTargetPos - position) * StepFraction(cftUpdateSpeed));
}

void Rotator::Refocus() {
    if (VirtualCameraControllerP* cameras = VirtualCameraControllerP::Ins())
        cameras->SetCameraFollow(cft.Get(), false);
    // Also drops the yaw gathered so far, so the rig faces straight along its parent again.
    targetAngle = {RefocusPitch, 0.f, 0.f};
    transform().SetLocalEulerAngles(engine::Vector3{0.f});
}

void Rotator::UpdateRotation() {
    engine::Transform& pivot = transform();
    // The slerp takes the shorter way round, so a yaw target of 370 degrees turns the pivot to 10
    // instead of through a full circle.
    pivot.SetLocalRotation(
        glm::slerp(pivot.LocalRotation(), engine::EulerToRotation(targetAngle), StepFraction(rotateSpeed)));
}

void Rotator::UpdateRotateStrength(float percent) {
    // With the default base 0.2 and range 0.1, a setting of 0 gives 0.1, 0.5 gives 0.2 and 1 gives
    // 0.3 degrees per pixel.
    rotateStrength = (baseRotateStrength - rotateStrengthRange) + percent * 2.f * rotateStrengthRange;
}

void Rotator::ToggleView(bool isThirdPerson) {
    // Must come before the clamp below, as MaxAngle reads it.
    isTPS = isThirdPerson;
    transform().SetLocalPosition(PlayerViewSwitch::ConfigOf(isThirdPerson).CFTLocalPosition);
    // Looking far down in third person must not carry past the first-person limit into the new view.
    targetAngle.x = std::clamp(targetAngle.x, minAngleX, MaxAngle());
}

void Rotator::SetAngleX(float angle) {
    // The angle is taken as given, without the view's limits; the next drag or view change clamps
    // it. Writing the pivot as well leaves no pitch for UpdateRotation to ease through.
    SetTargetAngleX(angle);
    engine::Transform& pivot = transform();
    engine::Vector3 euler = pivot.LocalEulerAngles();
    euler.x = angle;
    pivot.SetLocalEulerAngles(euler);
}

void Rotator::SetTargetAngleX(float angle) {
    targetAngle.x = angle;
}

void Rotator::UpdateInput(const engine::Vector2& delta) {
    // At strength 0.2, a 50 pixel drag upward takes 10 degrees off the pitch. Only the pitch is
    // limited; the yaw may run on freely.
    targetAngle.x = std::clamp(targetAngle.x - delta.y * rotateStrength, minAngleX, MaxAngle());
    targetAngle.y += delta.x * rotateStrength;
}

void Rotator::UpdateClimbState(bool isClimbLadder, bool isClimbing, bool isClimbingStep1) {
    if (isTPS) return;
    // The first stage is tested first, so it wins when several flags are set together.
    if (isClimbingStep1)
        cftTargetPos = climbStep1CftPos;
    else if (isClimbing)
        cftTargetPos = climbCftPos;
    else if (isClimbLadder)
        cftTargetPos = climbLadderCftPos;
    else
        cftTargetPos = normalCftPos;
}

void Rotator::RegisterType() {
    engine::TypeRegistry::Component<Rotator>("Rotator")
        .Field("baseRotateStrength", &Rotator::baseRotateStrength)
        .Field("rotateStrengthRange", &Rotator::rotateStrengthRange)
        .Field("rotateSpeed", &Rotator::rotateSpeed)
        .Field("cftUpdateSpeed", &Rotator::cftUpdateSpeed)
        .Field("minAngleX", &Rotator::minAngleX)
        .Field("maxAngleXTPS", &Rotator::maxAngleXTPS)
        .Field("maxAngleXFPS", &Rotator::maxAngleXFPS)
        .Field("cft", &Rotator::cft)
        .Field("normalCftPos", &Rotator::normalCftPos)
        .Field("climbLadderCftPos", &Rotator::climbLadderCftPos)
        .Field("climbCftPos", &Rotator::climbCftPos)
        .Field("climbStep1CftPos", &Rotator::climbStep1CftPos);
}
