#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "extension/DelayCaller.h"
#include "game/player/presentation/ActionType.h"

namespace engine {
class AudioClip;
class CharacterController;
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class CharacterAnimatorP;
class CharacterGraphicP;
class CharacterSoundConfigP;
class InteractableTrigger;
class Item;
class PlayerMoveConfigsP;
class PlayerTriggerManager;
class Rotator;

// The one player character: a capsule controller tagged "Player" with its visible graphic as a child.
// It turns the held movement input, gravity, jumps and flying into the capsule's motion, plus an
// environment force that fades by itself; it checks the ground, counts jumps and classifies landings,
// climbs ladders and ledges, acts on the interactables in reach, collects items, plays the character's
// sounds, and holds its life (death, revival), its placement and its view.
class PlayerP : public engine::Component {
  public:
    static void RegisterType();

    // Real seconds between a death and the revive or skip offer.
    static constexpr float OfferDelay = 1.f;
    // Height above a contact below which the character is held down on slopes and steps.
    static constexpr float StickHeight = 0.3f;
    // Input shorter than this is no movement.
    static constexpr float MoveThreshold = 0.01f;

    // Dead is set by Die and left on the first animation update after revival.
    enum class AnimState { None, Locomotion, Falling, ClimbLadder, Dead };
    // By the lowest vertical velocity of the fall before the contact.
    enum class LandingType { None, Soft, Normal, Hard };

    const char* TypeName() const override { return "PlayerP"; }

    // Without it (or without a graphic) the player stands still.
    std::shared_ptr<PlayerMoveConfigsP> moveConfigs;
    // The character's clips (footsteps, jumps, landings, climbs, actions, death); silent without it.
    std::shared_ptr<CharacterSoundConfigP> soundConfigs;
    // Game seconds between two footsteps.
    float walkDelay = 0.3f;
    // Only the yaw is read; the main camera's when unset.
    engine::Ref<engine::Transform> _mcamera;
    engine::Ref<CharacterGraphicP> graphic;
    // The running dust, active while walking on the ground.
    engine::Ref<engine::GameObject> groundParticle;
    // The puff of a normal or hard landing.
    engine::Ref<engine::ParticleSystem> landParticle;
    // Shown while the player is invincible.
    engine::Ref<engine::GameObject> shield;
    engine::Ref<Rotator> rotator;
    // Tells level objects that the player entered, stays in or left their trigger volumes.
    engine::Ref<PlayerTriggerManager> triggerManager;
    // Collects the interactables within reach; the one among the children when unset.
    engine::Ref<InteractableTrigger> attacker;
    // The ledge point of the running (or last) ledge climb.
    engine::Vector3 climbingPoint{0.f};

    // Flags switched by boosters (jumps), the G key (speed) and the climbing code.
    bool HighJumpOn = false;
    bool IsSpeedUp = false;
    bool DoubleJumpOn = false;
    bool IsClimbingLadder = false;
    bool IsClimbing = false;
    bool IsClimbingStep1 = false;
    bool IsJumping = false;

    // Raised by every Revive; level objects reset themselves on it.
    static engine::StaticEvent<> OnRevive;
    // Every movement input longer than MoveThreshold.
    static engine::StaticEvent<> OnMove;
    // At the start of every allowed NormalJump, before the count rises.
    static engine::StaticEvent<> OnJump;
    // Every write of JumpCount, with the new count.
    static engine::StaticEvent<int> OnUpdateJumpCount;
    // Raised by TriggerCheckNeed and by bots touching the player.
    static engine::StaticEvent<> OnTrigger;
    // A hard landing; the player stays alive.
    static engine::StaticEvent<> OnDead;

    // False while a world loads (and while a bot holds the player): the player neither moves nor falls.
    bool IsActivated() const { return isActivated; }
    void SetIsActivated(bool activated) { isActivated = activated; }
    bool IsAlive() const { return isAlive; }
    // Deaths since launch: the player belongs to the first scene, which lives as long as the launch.
    int Deaths() const { return deaths; }
    bool IsInvincible() const { return isInvincible; }
    // In third-person view now (a death shows third person whatever the saved view).
    bool IsTPS() const { return isTPS; }
    CharacterGraphicP* Graphic() const { return graphic.Get(); }
    engine::CharacterController* Controller() const { return controller.Get(); }
    // Metres per second.
    const engine::Vector3& CharVelocity() const { return charVelocity; }
    const engine::Vector3& EnvForce() const { return envForce; }
    engine::Vector3 Velocity() const { return charVelocity + envForce; }

    int JumpCount() const { return jumpCount; }
    // Raises OnUpdateJumpCount on every write, the same value included.
    void SetJumpCount(int count);
    int MaxJumpCount() const { return DoubleJumpOn ? 2 : 1; }
    float TargetMoveSpeed() const;
    // A flying vehicle (jetpack) is equipped; set by whatever equips vehicles.
    bool IsFlying() const { return isFlying; }
    void SetFlying(bool flying) { isFlying = flying; }
    // A vehicle is equipped: it adds its boost to the walking speed.
    bool HasVehicle() const { return hasVehicle; }
    void SetHasVehicle(bool equipped) { hasVehicle = equipped; }
    bool IsGrounded() const { return isGrounded || IsFlying(); }
    bool IsMoving() const { return isMoving; }
    bool HasJumpBuffer() const;
    bool IsInSpecialAction() const { return IsClimbing; }
    // Not climbing a ledge and no action playing.
    bool CanAction() const;
    // Turns to face `target` (when given) and plays the action: `callback` runs at its effect moment,
    // `finish` when its lock ends. Ignored unless CanAction.
    void Action(ActionType type, const engine::Transform* target, std::function<void()> callback = {},
                std::function<void()> finish = {});
    // Empties the hand and plays the Item action toward `target`, whose effect collects `item` and then
    // runs `finish`. False, with nothing done, unless CanAction: the caller may ask again later.
    bool PickUp(Item& item, const engine::Transform* target, std::function<void()> finish = {});
    // Adds one unit of the item to the stock and holds it at once.
    void Collect(Item& item);
    // Where the character hangs below `ledgePoint` when a ledge climb starts.
    engine::Vector3 GetStartClimbPoint(const engine::Vector3& ledgePoint) const;
    // The pull-up from the current position onto `ledgePoint`.
    std::vector<engine::Vector3> GetClimbPath(const engine::Vector3& ledgePoint) const;
    float MinVelY() const { return minVelY; }
    AnimState CurrentAnimState() const { return animState; }
    // The last landing since the player was created.
    LandingType LastLanding() const { return lastLanding; }
    // In the player's local axes.
    engine::Vector3 GroundCastOffset() const;
    float GroundCastRadius() const;
    float GroundCastDistance() const;

    // Sets the vertical velocity to `force` and moves once more this frame; the jump count stays.
    void Jump(float force);
    // The player's own jump: allowed by the jump count alone, on the ground or in the air.
    void NormalJump();
    // A spring's jump: no count checked or changed.
    void SupperJump(float force);
    void AddEnvForce(const engine::Vector3& value) { envForce += value; }
    void RemoveGravity() { charVelocity.y = 0.f; }
    // The environment force is left as it is.
    void StopMove() { charVelocity = engine::Vector3{0.f}; }
    void TriggerCheckNeed() { OnTrigger.Invoke(); }

    // The held movement: x to the right, y forward, length up to 1.
    void OnMoveInput(engine::Vector2 input);
    // A look drag in screen pixels.
    void OnLookInput(engine::Vector2 delta);

    // Kills the player unless invincible or dead; one real second later the revive offer opens when
    // `canRevive`, else the skip offer.
    void Die(bool canRevive);
    // Brings the player back to life where it stands.
    void Revive();
    void ToggleShield(bool active);
    // Places the player at a marker's pose; `refocus` also brings the cameras back behind the player.
    void SetPosition(const engine::Transform& point, bool refocus);
    // Places the player at a pose, keeping only its yaw.
    void SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
    void ToggleView(bool isTps);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void OnChangeView(bool isTps) { ToggleView(isTps); }
    // Gravity unless flying, then the move by both velocities.
    void UpdateCharacter(float deltaTime);
    void CheckGround(float deltaTime);
    void Land();
    void UpdateFlyVelocity(float deltaTime);
    void UpdateAnimState();
    float CameraYaw() const;
    // The current model's animator, if a model is shown.
    CharacterAnimatorP* Animator() const;
    bool IsDoingAction() const;
    // Acts on the usable interactable in reach that arrived last.
    void CheckAction();
    void CheckActionKeys();
    void CheckLadder();
    void CheckClimb();
    void StartClimb();
    void ClimbStep2();
    void FinishClimb();
    // Paces the footsteps while walking on the ground, on foot.
    void CheckFootstep();
    // Defaults while no asset is set.
    const PlayerMoveConfigsP& Configs() const;

    engine::Ref<engine::CharacterController> controller;
    bool isActivated = false;
    bool isAlive = true;
    int deaths = 0;
    bool isInvincible = false;
    bool isTPS = true;
    bool isFlying = false;
    bool hasVehicle = false;
    int jumpCount = 0;
    float flyVelocity = 0.f;
    float targetFlyVelocity = 0.f;
    float lastTimeInGround = 0.f;
    // Lowest vertical velocity since the last ground contact: the strength of the next landing.
    float minVelY = 0.f;
    float moveMagnitude = 0.f;
    bool isMoving = false;
    bool isGrounded = true;
    engine::Vector3 charVelocity{0.f};
    engine::Vector3 envForce{0.f};
    AnimState animState = AnimState::None;
    LandingType lastLanding = LandingType::None;
    // The climb's running move; the pull-up replaces the hang if the clip's moment comes early.
    engine::Tween climbMove;
    VornExtension::DelayCaller walkCaller{0.f};
    engine::Subscription viewChanged;
    engine::Subscription moveInputChanged;
    engine::Subscription lookInputChanged;
};
