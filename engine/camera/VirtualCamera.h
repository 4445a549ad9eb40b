#pragma once
#include "engine/camera/CameraState.h"
#include "engine/camera/LensSettings.h"
#include "engine/camera/NoiseSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// One way of framing the world; the CameraBrain on the main camera shows the live one. The live virtual
// camera is the enabled one of highest `priority` (on a tie, the one enabled last), so the game switches
// views by enabling cameras or by changing priorities.
//
// Each update places the camera `cameraDistance` metres behind the follow target along the target's own
// backward axis, moved by `shoulderOffset` in the target's axes, so turning the target orbits the camera
// round it; with a distance of 0 the camera sits on the target (first person). The camera then faces the
// look-at target, seen from that undamped place; when there is none, or it stands where the camera
// would be, the camera takes the follow target's rotation. A CameraCollider on the same object keeps
// the camera in front of obstacles; noise shakes the result. Without a follow target the camera stays
// where its object stands. Each update moves the virtual camera's own object to the view, unshaken.
class VirtualCamera final : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "VirtualCamera"; }

    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    int priority = 10;
    float cameraDistance = 3.f;   // metres behind the follow target
    Vector3 shoulderOffset{0.f};  // metres, in the follow target's axes
    // Seconds the camera takes to catch up with its follow target's moves, per world axis; 0 keeps it
    // on the target. Turns of the target are never damped.
    Vector3 damping{0.f};
    LensSettings lens;
    NoiseSettings noise;

    // The enabled virtual camera that is live; null when none is enabled.
    static VirtualCamera* Live();

    // Forgets the damping so the next update places the camera on its targets (after a teleport or a
    // revival). The update that follows is this frame's camera update.
    void MoveToTargetNow();
    // The follow target jumped by `positionDelta`: the camera jumps with it, keeping any damping lag.
    void OnTargetWarped(const Transform& target, const Vector3& positionDelta);

    // Brings the camera up to date after `deltaTime` seconds (the brain's clock) and returns its state.
    // A second update in the same frame lets no more time pass; a camera that missed a frame starts again
    // from its targets.
    const CameraState& UpdateCameraState(float deltaTime);
    // The state of the last update (noise included).
    const CameraState& State() const { return state_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    CameraState state_;
    Vector3 dampedFollow_{0.f};
    float noiseTime_ = 0.f;
    long long lastUpdateFrame_ = -2;
    bool placed_ = false;  // dampedFollow_ holds a place of the target
    unsigned long long enableOrder_ = 0;
};

}  // namespace engine
