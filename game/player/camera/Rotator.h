#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Transform;
}

// The player's camera rig: a pivot on the player whose pitch and yaw follow the look drags, with the
// camera follow target (CFT) as its child, which the virtual cameras follow and look at. The same rig
// serves both views; in first person the CFT sits in the head and moves with the climb stages.
// The player drives it: the look handler calls UpdateInput, the frame update UpdateClimbState and
// UpdateRotation. The rig itself only eases the CFT toward its target position every frame.
class Rotator : public engine::Component {
  public:
    static void RegisterType();

    // Pitch the rig takes when it refocuses: a little downward, behind the player.
    static constexpr float RefocusPitch = 18.f;

    const char* TypeName() const override { return "Rotator"; }

    float baseRotateStrength = 0.2f;   // degrees per pixel of drag at the middle sensitivity
    float rotateStrengthRange = 0.1f;  // half-width of the sensitivity range around the base
    float rotateSpeed = 15.f;          // rate of the pivot's turn toward its target angles, per second
    float cftUpdateSpeed = 10.f;       // rate of the CFT's move toward its target position, per second
    float minAngleX = -88.f;           // degrees; the lowest pitch, looking up
    float maxAngleXTPS = 88.f;         // degrees; the highest pitch in third person, looking down
    float maxAngleXFPS = 60.f;         // degrees; the highest pitch in first person
    engine::Ref<engine::Transform> cft;
    // CFT local positions in first person: walking, on a ladder, and the two stages of a ledge climb.
    engine::Vector3 normalCftPos{0.f};
    engine::Vector3 climbLadderCftPos{0.f};
    engine::Vector3 climbCftPos{0.f};
    engine::Vector3 climbStep1CftPos{0.f};

    // Target local Euler angles of the pivot in degrees (x pitch, y yaw, z roll); the yaw accumulates.
    engine::Vector3 targetAngle{0.f};
    engine::Vector3 cftTargetPos{0.f};
    float rotateStrength = 0.f;  // degrees per pixel now
    bool isTPS = false;

    float MaxAngle() const { return isTPS ? maxAngleXTPS : maxAngleXFPS; }
    engine::Transform* CFT() const { return cft.Get(); }

    // The current virtual camera follows and looks at the CFT again; the pivot snaps level and then
    // turns toward the refocus pitch.
    void Refocus();
    // One step of the pivot's turn toward targetAngle.
    void UpdateRotation();
    // Sensitivity slider 0..1: the base strength at the middle, plus or minus the range at the ends.
    void UpdateRotateStrength(float percent);
    // Places the pivot at the view's CFTLocalPosition and keeps the target pitch within the view's limits.
    void ToggleView(bool isThirdPerson);
    // Target and current pitch at once.
    void SetAngleX(float angle);
    void SetTargetAngleX(float angle);
    // One look drag in screen pixels: dragging up looks up, the pitch within the view's limits.
    void UpdateInput(const engine::Vector2& delta);
    // In first person, picks the CFT position of the climb state; third person keeps the last one.
    void UpdateClimbState(bool isClimbLadder, bool isClimbing, bool isClimbingStep1);

    void Start() override;
    void Update() override;

  private:
    engine::Subscription sensitivityChanged;
};
