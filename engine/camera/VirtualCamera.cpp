/*
 * Keeps the list of enabled virtual cameras, picks the live one, and works out each camera's view
 * once per frame. An update damps the follow position, adds the offset, lets a CameraCollider
 * shorten it, aims, stores the unshaken pose on the object and adds noise only to the returned
 * state. The damped position and the frame number carry over between updates and decide whether
 * the next one eases or starts afresh.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera/CameraCollider.h"
#include "engine/camera/internal/CameraDamping.h"
#include "engine/camera/internal/CameraNoise.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

// Closer than this, a look-at target gives no direction and the follow target's rotation is kept.
constexpr float kMinAimDistance = 1e-3f;

// The list holds plain pointers and owns nothing; OnDisable must take a camera out before it goes
// away.
struct Registry {
    std::vector<VirtualCamera*> enabled;
    unsigned long long lastOrder = 0;
};

Registry& Cameras() {
    static Static<Registry> registry;
    return *registry;
}

// The rotation whose forward axis is `direction` and whose up is as close to world up as it can be.
Quaternion LookRotation(const Vector3& direction) {
    const Vector3 forward = glm::normalize(direction);
    Vector3 up = Vectors::Up;
    // Looking within about 0.8 degrees of straight up or down, world up is nearly parallel to the
    // view and the cross product below would shrink toward zero, so world forward stands in.
    if (std::abs(glm::dot(up, forward)) > 0.9999f) up = Vectors::Forward;
    const Vector3 right = glm::normalize(glm::cross(up, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

}  // namespace

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Cameras().enabled) {
        if (!live || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->enableOrder_ > live->enableOrder_))
            live = camera;
    }
    return live;
}

void VirtualCamera::OnEnable() {
    Registry& registry = Cameras();
    // Enabling again takes a new number. Cameras numbered 1 and 2 with equal priority leave 2
    // live; switching 1 off and on makes it 3, and it wins.
    enableOrder_ = ++registry.lastOrder;
    registry.enabled.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Cameras().enabled, this);
}

void VirtualCamera::MoveToTargetNow() {
    placed_ = false;
    if (auto* collider = gameObject().GetComponent<CameraCollider>()) collider->ResetDistance();
}

void VirtualCamera::OnTargetWarped(const Transform& target, const Vector3& positionDelta) {
    // Shifting by the same delta keeps the lag: a target at 10 followed at 9 that jumps by 100
    // becomes 110 followed at 109.
    if (Follow.Get() == &target) dampedFollow_ += positionDelta;
}

const CameraState& VirtualCamera::UpdateCameraState(float deltaTime) {
    const long long frame = Time::FrameCount();
    // With no time passing, damped axes and the noise clock stand still.
    if (lastUpdateFrame_ == frame) deltaTime = 0.f;
    // A camera left out of a frame (standing by, or disabled) has a stale lag: start it afresh.
    const bool continuing = placed_ && lastUpdateFrame_ + 1 >= frame;
    // Stored only after both checks above have compared against the previous update's frame.
    lastUpdateFrame_ = frame;

    Transform& own = transform();
    Vector3 position = own.Position();
    Vector3 aimFrom = position;
    Quaternion rotation = own.Rotation();
    if (const Transform* follow = Follow.Get()) {
        const Vector3 target = follow->Position();
        rotation = follow->Rotation();
        dampedFollow_ = continuing ? CameraDamp(dampedFollow_, target, damping, deltaTime) : target;
        placed_ = true;
        // Forward is +z, so behind is -z: a shoulder offset of (0.5, 0, 0) and a distance of 3
        // give (0.5, 0, -3) before the target's rotation is applied.
        const Vector3 offset = rotation * (shoulderOffset + Vector3(0.f, 0.f, -cameraDistance));
        aimFrom = target + offset;
        position = dampedFollow_ + offset;
        if (auto* collider = gameObject().GetComponent<CameraCollider>(); collider && collider->IsEnabled())
            position = collider->Resolve(dampedFollow_, position, deltaTime, !continuing);
    } else {
        // A follow target assigned later then starts without easing from an old place.
        placed_ = false;
    }
    // Aiming from the undamped place keeps the lag of a first-person camera behind the head from
    // swinging the view toward the target.
    if (const Transform* lookAt = LookAt.Get()) {
        const Vector3 direction = lookAt->Position() - aimFrom;
        if (glm::dot(direction, direction) > kMinAimDistance * kMinAimDistance)
            rotation = LookRotation(direction);
    }
    // This must come before the shake: without a follow target the next update reads this pose
    // back, and shaken offsets would pile up.
    own.SetPositionAndRotation(position, rotation);

    // Adding up the phase lets the gain or frequency change without a jump in the curve; 0.02 s at
    // gain 1 and frequency 3 adds 0.06.
    noiseTime_ += deltaTime * noise.FrequencyGain * noise.Frequency;
    const CameraNoise shake = CameraNoise::Sample(noise, noiseTime_);
    state_.position = position + rotation * shake.position;
    state_.rotation = glm::normalize(rotation * EulerToRotation(shake.eulerDegrees));
    state_.lens = lens;
    return state_;
}

void VirtualCamera::RegisterType() {
    TypeRegistry::Component<VirtualCamera>("VirtualCamera")
        .Field("Follow", &VirtualCamera::Follow)
        .Field("LookAt", &VirtualCamera::LookAt)
        .Field("priority", &VirtualCamera::priority)
        .Field("cameraDistance", &VirtualCamera::cameraDistance)
        .Field("shoulderOffset", &VirtualCamera::shoulderOffset)
        .Field("damping", &VirtualCamera::damping)
        .Field("lens", &VirtualCamera::lens)
        .Field("noise", &VirtualCamera::noise);
}

}  // namespace engine
