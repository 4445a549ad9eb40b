/*
 * Runs the player: movement, jumping, flying, ladders, ledge climbs, actions on objects, death and
 * revival. Input events set the horizontal velocity, and Update moves the capsule by it, then
 * looks for objects, ladders, ledges and ground in that order, each step testing what an earlier
 * one may have started. The fields charVelocity, envForce, minVelY and the climbing flags tie
 * these steps together. An action or a climb suspends normal movement until the animator or a
 * tween ends it. Teleports and climbs switch the capsule off and replay the leaving and entering
 * of trigger volumes around the move.
 */
#include "game/player/PlayerP.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/StickInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/ListExtension.h"
#include "extension/audio/AudioManager.h"
#include "game/data/ItemData.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"
#include "game/items/Item.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/camera/PlayerViewSwitch.h"
#include "game/player/camera/Rotator.h"
#include "game/player/camera/VirtualCameraControllerP.h"
#include "game/player/climbing/LedgeProbe.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/input/UITouchPanelP.h"
#include "game/player/items/ItemHolder.h"
#include "game/player/movement/IGroundObject.h"
#include "game/player/movement/PlayerMoveConfigsP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/presentation/CharacterSoundConfigP.h"
#include "game/player/triggers/CastExtension.h"
#include "game/player/triggers/InteractableTrigger.h"
#include "game/player/triggers/PlayerTriggerManager.h"

engine::StaticEvent<> PlayerP::OnRevive;
engine::StaticEvent<> PlayerP::OnMove;
engine::StaticEvent<> PlayerP::OnJump;
engine::StaticEvent<int> PlayerP::OnUpdateJumpCount;
engine::StaticEvent<> PlayerP::OnTrigger;
engine::StaticEvent<> PlayerP::OnDead;

namespace {

// Not owned by the player: the offer opens even if the player is revived meanwhile by other means.
engine::Routine OpenOfferLater(std::string screen, float realSeconds) {
    // The screen name is taken by value, so the coroutine keeps its own copy through the wait; a
    // reference to the caller's string would dangle.
    co_await engine::WaitForSecondsRealtime{realSeconds};
    Services::OpenScreen(screen);
}

// Outside a room the parameter is still sent, with an empty value, so the event keeps the same
// shape.
EventParameter CurrentRoomParameter() {
    GameplayManagerP* gameplay = GameplayManagerP::Ins();
    if (gameplay && gameplay->RoomManager()) return gameplay->RoomManager()->CurrentRoomParameter();
    return {"room_id", ""};
}

// The share of the remaining distance covered this frame by a lerp at `rate` per second.
float LerpFactor(float rate, float deltaTime) {
    // At a rate of 5, a frame of 0.02 s covers 0.1 of what remains. A hitch of 0.5 s would give
    // 2.5 and shoot past the target; clamped to 1, it arrives exactly.
    return std::clamp(rate * deltaTime, 0.f, 1.f);
}

engine::Quaternion YawRotation(float degrees) {
    return engine::EulerToRotation({0.f, degrees, 0.f});
}

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, const char* caller) {
    if (!clip) return;
    if (auto* audio = VornExtension::Audio::AudioManager::Reach(caller)) audio->PlaySFX(clip);
}

// One clip of the list, at random.
void PlayRandomSound(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, const char* caller) {
    if (!clips.empty()) PlaySound(VornExtension::ListExtension::RandomElement(clips), caller);
}

// The hand of the model shown now, if it has one.
ItemHolder* HandOf(const CharacterGraphicP* graphic) {
    const CharacterModelP* model = graphic ? graphic->Model() : nullptr;
    return model ? model->Holder.Get() : nullptr;
}

}  // namespace

// References already authored are kept and only empty ones are looked up. The two errors are
// logged without stopping, which is why later code tests the controller before using it.
void PlayerP::Awake() {
    if (!triggerManager)
        triggerManager = engine::Ref<PlayerTriggerManager>(gameObject().GetComponent<PlayerTriggerManager>());
    if (!attacker)
        attacker =
            engine::Ref<InteractableTrigger>(gameObject().GetComponentInChildren<InteractableTrigger>(true));
    controller =
        engine::Ref<engine::CharacterController>(gameObject().GetComponent<engine::CharacterController>());
    if (!controller)
        engine::Log::Error(
            fmt::format("PlayerP '{}': the object has no CharacterController, so the player "
                        "cannot be placed or meet trigger volumes; add one",
                        gameObject().Path()));
    if (!gameObject().CompareTag("Player"))
        engine::Log::Error(
            fmt::format("PlayerP '{}': the object is tagged '{}'; tag it \"Player\", which "
                        "hazards look for",
                        gameObject().Path(), gameObject().Tag()));
    // Starting as grounded keeps a player placed on the floor from landing on the first frame.
    isAlive = true;
    isGrounded = true;
    viewChanged = DataManagerP::OnChangeView.Add(this, &PlayerP::OnChangeView);
    moveInputChanged = ControlPositionJoyStick::OnChangeMoveInput.Add(this, &PlayerP::OnMoveInput);
    lookInputChanged = UITouchPanelP::OnChangeInput.Add(this, &PlayerP::OnLookInput);
}

void PlayerP::Start() {
    ToggleShield(false);
    ToggleView(DataManagerP::IsTPS());
}

// One shared set of defaults stands in for a missing asset, so callers need no null test of their
// own.
const PlayerMoveConfigsP& PlayerP::Configs() const {
    static const PlayerMoveConfigsP defaults;
    return moveConfigs ? *moveConfigs : defaults;
}

// Listeners are told on each call, even when the number stays the same; CheckGround makes such a
// call on each frame spent standing.
void PlayerP::SetJumpCount(int count) {
    jumpCount = count;
    OnUpdateJumpCount.Invoke(count);
}

// On a ladder its own speed replaces the rest; elsewhere the boosts add up. A base of 5 with a
// vehicle boost of 3 and a speed-up of 2 gives 10.
float PlayerP::TargetMoveSpeed() const {
    const PlayerMoveConfigsP& configs = Configs();
    if (IsClimbingLadder) return configs.ClimbLadderSpeed;
    float speed = configs.BaseMoveSpeed;
    if (hasVehicle) speed += configs.VehicleBoostSpeed;
    if (IsSpeedUp) speed += configs.BoostSpeedValue;
    return speed;
}

// True until JumpBufferTime has passed since the last ground contact: left at 10.0 s with a buffer
// of 0.2 s, it holds until 10.2 s.
bool PlayerP::HasJumpBuffer() const {
    return engine::Time::GameTime() < lastTimeInGround + Configs().JumpBufferTime;
}

// Together with GroundCastRadius this starts the sphere just clear of the floor. A capsule radius
// of 0.5 gives a sphere of 0.49 raised by 0.51, so its lowest point is 0.02 above the player's
// position.
engine::Vector3 PlayerP::GroundCastOffset() const {
    return {0.f, (controller ? controller->radius : 0.f) + 0.01f, 0.f};
}

float PlayerP::GroundCastRadius() const {
    return (controller ? controller->radius : 0.f) - 0.01f;
}

float PlayerP::GroundCastDistance() const {
    return Configs().GroundCast.Distance;
}

float PlayerP::CameraYaw() const {
    if (_mcamera) return _mcamera->EulerAngles().y;
    if (engine::Camera* camera = engine::Camera::Main()) return camera->transform().EulerAngles().y;
    return 0.f;
}

void PlayerP::Update() {
    const float deltaTime = engine::Time::DeltaTime();
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) IsSpeedUp = !IsSpeedUp;
    if (rotator) {
        rotator->UpdateClimbState(IsClimbingLadder, IsClimbing, IsClimbingStep1);
        // In first person the camera holds still during a climb; in third person it may go on
        // turning.
        if (!(!isTPS && IsClimbing)) rotator->UpdateRotation();
    }
    // An unfinished player stands still rather than falls out of the world.
    if (!graphic || !moveConfigs) return;
    if (groundParticle) groundParticle->SetActive(isGrounded && isMoving);
    // Outside pushes fade even while a climb or an action stops the movement below.
    envForce += (engine::Vector3{0.f} - envForce) * LerpFactor(Configs().EnvReduceSpeed, deltaTime);
    // During a climb the tween moves the transform, and a capsule move would fight it. An action
    // freezes the body altogether, gravity included.
    if (IsClimbing || !isActivated || IsDoingAction()) return;
    UpdateCharacter(deltaTime);
    // Tested only after the move: gravity still carries a dead body down, but it does nothing
    // else.
    if (!isAlive) return;
    CheckAction();
    CheckLadder();
    CheckClimb();
    // Asked again because CheckAction may have just turned the body toward an object, and
    // smoothing would pull it away.
    if (isTPS && !IsDoingAction()) {
        engine::Transform& body = graphic->transform();
        body.SetRotation(glm::slerp(body.Rotation(), graphic->TargetRotation(),
                                    LerpFactor(graphic->rotationSpeed, deltaTime)));
    }
    CheckGround(deltaTime);
    if (InputManagerP* input = InputManagerP::Ins(); input && input->IsPressedJump()) NormalJump();
    CheckActionKeys();
    UpdateFlyVelocity(deltaTime);
    UpdateAnimState();
}

void PlayerP::UpdateCharacter(float deltaTime) {
    engine::CharacterController* capsule = controller.Get();
    if (!capsule || !capsule->IsEnabled()) return;
    if (!IsFlying()) {
        const PlayerMoveConfigsP& configs = Configs();
        // MinFallVelocity is a negative limit, so max caps the fall. At -9.9 with a gravity of 20,
        // a step of 0.02 s gives -10.3; a limit of -10 holds it at -10. In flight
        // UpdateFlyVelocity sets the height speed instead.
        charVelocity.y = std::max(charVelocity.y - configs.Gravity * deltaTime, configs.MinFallVelocity);
    }
    capsule->Move((charVelocity + envForce) * deltaTime);
}

void PlayerP::CheckGround(float deltaTime) {
    if (IsClimbing) return;
    // Flight counts as standing: no fall builds up, so switching it off in the air starts a fresh
    // fall from zero.
    if (IsFlying()) {
        IsJumping = false;
        isGrounded = true;
        minVelY = 0.f;
        SetJumpCount(0);
        return;
    }
    const PlayerMoveConfigsP& configs = Configs();
    const engine::Transform& body = transform();
    const CastResultData& cast =
        CastExtension::SphereCast(body, configs.GroundCast.Direction, GroundCastOffset(), GroundCastRadius(),
                                  GroundCastDistance(), engine::LayerMask(configs.GroundCast.Layer));
    const float vy = charVelocity.y + envForce.y;
    // A rising player is in the air even when the cast still touches the floor. Without this test
    // the frame after a jump would count as ground and reset the jump count. While airborne,
    // minVelY keeps the fastest fall for Land to judge.
    if (!cast.IsHit || vy >= 0.f) {
        minVelY = std::min(minVelY, vy);
        isGrounded = false;
        return;
    }
    const engine::Vector3 hitPoint = cast.Hit.point;
    engine::Collider* hitCollider = cast.Hit.collider;
    const engine::Vector3 position = body.Position();
    const engine::Vector3 centre =
        position + (controller ? body.TransformDirection(controller->center) : engine::Vector3{0.f});
    const float rim = std::hypot(hitPoint.x - centre.x, hitPoint.z - centre.z);
    // A contact far from the capsule's centre means the player hangs over an edge, and is pushed
    // away from it. With the contact 0.3 to the left, position minus hit is +0.3, so the push goes
    // right. It acts from the next capsule move on.
    if (rim > configs.NoSlipDistance) {
        envForce.x += (position.x - hitPoint.x) * deltaTime * configs.EdgeFallFactor;
        envForce.z += (position.z - hitPoint.z) * deltaTime * configs.EdgeFallFactor;
    }
    if (hitCollider) {
        // The ground object hears of each frame of contact, not just the first. When it asks to
        // skip, the jump count, minVelY and isGrounded stay as they were, and the player is still
        // in the air if he was before.
        if (auto* ground = hitCollider->gameObject().GetComponent<IGroundObject>()) {
            ground->OnPlayerLanded(*this);
            if (ground->IsSkipPlayerLanded(*this)) return;
        }
    }
    // Gravity would otherwise pile up while standing, and stepping off an edge would begin as a
    // fast fall. The small downward speed keeps the contact on the next frame.
    if (!IsJumping && position.y - hitPoint.y < StickHeight) charVelocity.y = -1.f;
    lastTimeInGround = engine::Time::GameTime();
    // Must come before the lines below: it judges the fall by minVelY, which they reset, and runs
    // only on the first frame of contact.
    if (!isGrounded) Land();
    SetJumpCount(0);
    IsJumping = false;
    minVelY = charVelocity.y + envForce.y;
    isGrounded = true;
}

// Velocities are negative, so the lower one is the harder fall and is tested first. With limits of
// -20 and -10, a fall of -25 is hard, -12 normal and -5 soft. Horizontal speed is dropped until
// the next move input.
void PlayerP::Land() {
    if (IsFlying()) return;
    charVelocity.x = 0.f;
    charVelocity.z = 0.f;
    const PlayerMoveConfigsP& configs = Configs();
    const CharacterSoundConfigP* sounds = soundConfigs.get();
    if (minVelY <= configs.HardLandingVelocity) {
        lastLanding = LandingType::Hard;
        if (landParticle) landParticle->Play();
        if (sounds) PlayRandomSound(sounds->hardLandingSounds, "PlayerP.Land");
        // Only the event is raised here; isAlive stays as it is until Die runs.
        OnDead.Invoke();
    } else if (minVelY <= configs.NormalLandingVelocity) {
        lastLanding = LandingType::Normal;
        if (landParticle) landParticle->Play();
        if (sounds) PlayRandomSound(sounds->landingSounds, "PlayerP.Land");
    } else {
        lastLanding = LandingType::Soft;
        if (sounds) PlayRandomSound(sounds->landingSounds, "PlayerP.Land");
    }
}

// Eases toward the target chosen on the previous frame, then reads the keys for the next one; up
// wins when both are held. After a flight the speed goes on easing to zero, but no longer reaches
// charVelocity, so gravity takes over.
void PlayerP::UpdateFlyVelocity(float deltaTime) {
    flyVelocity +=
        (targetFlyVelocity - flyVelocity) * LerpFactor(Configs().FlyVelocityUpdateSpeed, deltaTime);
    if (!IsFlying()) {
        targetFlyVelocity = 0.f;
        return;
    }
    const InputManagerP* input = InputManagerP::Ins();
    const float speed = Configs().FlyVelocity;
    if (input && input->IsPressingUp())
        targetFlyVelocity = speed;
    else if (input && input->IsPressingDown())
        targetFlyVelocity = -speed;
    else
        targetFlyVelocity = 0.f;
    charVelocity.y = flyVelocity;
}

void PlayerP::UpdateAnimState() {
    if (IsClimbing || !isAlive || IsDoingAction()) return;
    if (IsClimbingLadder)
        animState = AnimState::ClimbLadder;
    else if ((!isGrounded && !IsFlying()) || IsJumping)
        animState = AnimState::Falling;
    else
        animState = AnimState::Locomotion;
}

void PlayerP::Jump(float force) {
    if (soundConfigs) PlayRandomSound(soundConfigs->jumpSounds, "PlayerP.Jump");
    if (CharacterAnimatorP* animator = Animator()) animator->Jump();
    IsJumping = true;
    charVelocity.y = force;
    UpdateCharacter(engine::Time::DeltaTime());
}

void PlayerP::NormalJump() {
    if (IsFlying() || IsClimbingLadder) return;
    // The count alone limits jumps; being on the ground is not asked. With a limit of 1, a player
    // who walked off an edge may still jump once in the air, and then not again until he lands.
    if (jumpCount >= MaxJumpCount() || IsClimbing) return;
    OnJump.Invoke();
    SetJumpCount(jumpCount + 1);
    const PlayerMoveConfigsP& configs = Configs();
    Jump(HighJumpOn ? configs.HighJumpForce : configs.NormalJumpForce);
}

void PlayerP::SupperJump(float force) {
    if (soundConfigs) PlaySound(soundConfigs->SupperJump, "PlayerP.SupperJump");
    Jump(force);
}

// The stick is read relative to the camera: pushed forward, (0, 1), with the camera at a yaw of 90
// degrees, it moves the player along +X. The direction keeps the stick's length, so half a push
// gives half the speed. The velocity then stays until another input or an event such as a landing
// changes it.
void PlayerP::OnMoveInput(engine::Vector2 stick) {
    if (!isActivated || !isAlive) return;
    // Whoever raised it (keys, a joystick, a script), a stick's input never moves faster than full speed.
    const engine::Vector2 input = engine::StickInput::Clamp(stick);
    moveMagnitude = glm::length(input);
    const engine::Vector3 direction = YawRotation(CameraYaw()) * engine::Vector3{input.x, 0.f, input.y};
    const float speed = TargetMoveSpeed();
    charVelocity.x = direction.x * speed;
    charVelocity.z = direction.z * speed;
    isMoving = moveMagnitude > MoveThreshold;
    if (isMoving) {
        OnMove.Invoke();
        CheckFootstep();
        if (isTPS && graphic)
            graphic->SetTargetRotation(YawRotation(glm::degrees(std::atan2(direction.x, direction.z))));
    }
    // In first person the body follows the camera at once, moving or not, instead of easing toward
    // the walking direction.
    if (!isTPS && graphic && rotator) graphic->SetRotation(YawRotation(rotator->transform().EulerAngles().y));
}

void PlayerP::OnLookInput(engine::Vector2 delta) {
    if (!rotator) return;
    if ((!isTPS && IsClimbing) || IsDoingAction()) return;
    rotator->UpdateInput(delta);
}

// Further hits on a dead player are ignored, so one death is logged and counted once and brings
// one offer. The velocities are cleared because move input is ignored from here on, and the last
// one would keep the body sliding.
void PlayerP::Die(bool canRevive) {
    if (isInvincible || !isAlive) return;
    // The death is seen from outside; the saved view stays as it is.
    ToggleView(true);
    Services::LogEvent("player_die", {CurrentRoomParameter(), DataManagerP::ViewParam()});
    if (soundConfigs) PlaySound(soundConfigs->deadSound, "PlayerP.Die");
    Services::SoftVibrate();
    charVelocity = engine::Vector3{0.f};
    envForce = engine::Vector3{0.f};
    animState = AnimState::Dead;
    isAlive = false;
    ++deaths;
    Services::CloseScreen("PlayGUIP");
    engine::Engine::Current().Routines().Start(
        nullptr, OpenOfferLater(canRevive ? "ReviveGUI" : "SkipGUI", OfferDelay));
}

// isAlive is set before OnRevive, so listeners meet a living player. The view is read from the
// saved setting again, since Die forced third person. The position is not touched here.
void PlayerP::Revive() {
    Services::OpenScreen("PlayGUIP");
    isAlive = true;
    // Off any moving platform that carried the player.
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) gameplay->ResetPlayerParent();
    OnRevive.Invoke();
    charVelocity.y = 0.f;
    if (rotator) rotator->Refocus();
    ToggleView(DataManagerP::IsTPS());
}

// The shield's visual and the invincibility that Die tests change together.
void PlayerP::ToggleShield(bool active) {
    isInvincible = active;
    if (shield) shield->SetActive(active);
}

void PlayerP::ToggleView(bool isTps) {
    isTPS = isTps;
    if (graphic) graphic->ToggleView(isTps);
    PlayerViewSwitch::Apply(isTps, controller.Get(), graphic ? &graphic->transform() : nullptr,
                            rotator.Get());
}

void PlayerP::SetPosition(const engine::Transform& point, bool refocus) {
    if (refocus) {
        if (rotator) rotator->Refocus();
        if (auto* cameras = VirtualCameraControllerP::Ins())
            cameras->SetFollowDistance(PlayerViewSwitch::ConfigOf(isTPS).CameraDistance);
    }
    SetPosition(point.Position(), point.Rotation());
}

void PlayerP::SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // Leaving and entering are replayed, so the volumes at both ends hear of the move at once.
    if (triggerManager) triggerManager->CheckExitTrigger();
    charVelocity = engine::Vector3{0.f};
    // The arrival is no landing: a teleport in the middle of a fall lands softly.
    minVelY = 0.f;
    // A ledge climb under way ends here: its pull-up would carry the player back to the old ledge.
    if (IsClimbing) {
        climbMove.Kill();
        IsClimbing = false;
        IsClimbingStep1 = false;
    }
    // The capsule is off while the transform is written and on again before the volumes at the
    // arrival are checked. This also restores it after a cancelled climb, whose FinishClimb will
    // no longer run.
    engine::CharacterController* capsule = controller.Get();
    if (capsule) capsule->SetEnabled(false);
    engine::Transform& body = transform();
    body.SetPositionAndRotation(position, rotation);
    // Only the yaw is kept, so a tilted spawn point does not tip the player over: (0, 90, 10)
    // becomes (0, 90, 0).
    body.SetLocalEulerAngles({0.f, body.LocalEulerAngles().y, 0.f});
    if (graphic) graphic->SetTargetRotation(body.Rotation());
    if (capsule) capsule->SetEnabled(true);
    if (triggerManager) triggerManager->CheckEnterTrigger();
}

CharacterAnimatorP* PlayerP::Animator() const {
    CharacterModelP* model = graphic ? graphic->Model() : nullptr;
    return model ? model->Animator() : nullptr;
}

bool PlayerP::IsDoingAction() const {
    const CharacterAnimatorP* animator = Animator();
    return animator && animator->IsDoingAction;
}

bool PlayerP::CanAction() const {
    return !IsClimbing && !IsDoingAction();
}

// While the player is busy the request is dropped whole: neither `callback` nor `finish` runs, so
// a caller that depends on them must ask CanAction first.
void PlayerP::Action(ActionType type, const engine::Transform* target, std::function<void()> callback,
                     std::function<void()> finish) {
    if (!CanAction()) return;
    if (target && graphic) {
        const engine::Vector3 look = target->Position() - transform().Position();
        // A target straight above or below gives no direction, so the facing stays. Otherwise
        // rotation and target are both set, or the smoothing in Update would turn the body back.
        if (look.x != 0.f || look.z != 0.f) {
            const engine::Quaternion facing = YawRotation(glm::degrees(std::atan2(look.x, look.z)));
            graphic->transform().SetRotation(facing);
            graphic->SetTargetRotation(facing);
        }
    }
    if (soundConfigs && !soundConfigs->actionSounds.empty()) {
        if (auto* audio = VornExtension::Audio::AudioManager::Reach("PlayerP.Action"))
            audio->PlaySFX(soundConfigs->actionSounds);
    }
    if (CharacterAnimatorP* animator = Animator()) {
        animator->Action(type, std::move(callback), std::move(finish));
        return;
    }
    // Without a model there is no clip to wait for: the effect and the end come at once.
    if (callback) callback();
    if (finish) finish();
}

// True means the pick-up has begun, not that the item was taken. The hand is emptied first to make
// room. The references are tested again when the clip reaches its moment, and `finish` is called
// only after the item has really been collected.
bool PlayerP::PickUp(Item& item, const engine::Transform* target, std::function<void()> finish) {
    if (!CanAction()) return false;
    if (ItemHolder* hand = HandOf(graphic.Get())) hand->Clear();
    const engine::Ref<PlayerP> self(this);
    const engine::Ref<Item> picked(&item);
    Action(ActionType::Item, target, [self, picked, finish = std::move(finish)] {
        // Nothing is taken if the item went away with its room meanwhile.
        if (!self || !picked) return;
        self->Collect(*picked);
        if (finish) finish();
    });
    return true;
}

void PlayerP::Collect(Item& item) {
    if (soundConfigs) PlaySound(soundConfigs->Collect, "PlayerP.Collect");
    if (item.Data) {
        item.Data->Collect(1);
    } else {
        engine::Log::Error(
            fmt::format("Item '{}': it has no Data, so collecting it adds nothing to the stock; "
                        "set Data to the item's asset",
                        item.gameObject().Path()));
    }
    if (ItemHolder* hand = HandOf(graphic.Get())) {
        hand->Hold(item);
    } else {
        // Collected all the same: it leaves the level even when no hand shows it.
        item.Recyle();
    }
}

void PlayerP::CheckAction() {
    // A busy player does not pop the object, so the request is still there when he is free.
    if (!CanAction() || !attacker) return;
    IInteractable* object = attacker->PopInteractableItem();
    if (!object) return;
    ItemData* required = object->RequiredItem();
    if (required && graphic) graphic->TryHold(required);
    const engine::Ref<PlayerP> self(this);
    // The interface pointer cannot tell by itself that its object is gone, so the reference is
    // tied to the engine object behind it.
    const auto target = engine::Ref<IInteractable>::Of(dynamic_cast<engine::Object*>(object), object);
    const auto callback = [self, target, required] {
        // An object gone with its room meanwhile was not used, and uses up nothing.
        IInteractable* used = target.Get();
        if (!self || !used) return;
        used->Interact(*self);
        if (!required) return;
        // One piece is used up after the object has reacted. With two keys, the first use leaves 1
        // and the hand keeps its key; the second leaves 0 and empties it.
        required->Consume(1);
        if (required->Quantity() > 0) return;
        if (ItemHolder* hand = HandOf(self->graphic.Get())) hand->Clear();
    };
    // Runs at the end of the action whether or not the object was still there, and gives the hand
    // an item that is in stock.
    const auto finish = [self] {
        if (self && self->graphic) self->graphic->HoldRandomItem();
    };
    Action(object->GetActionType(), object->GetActionPoint(), callback, finish);
}

void PlayerP::CheckActionKeys() {
    using engine::KeyCode;
    // E is held while one of the number keys goes down; at most one action starts per frame,
    // without target or effect.
    if (!CanAction() || !engine::Input::GetKey(KeyCode::E)) return;
    static constexpr std::pair<KeyCode, ActionType> keys[] = {{KeyCode::Alpha1, ActionType::Click},
                                                              {KeyCode::Alpha2, ActionType::Attack},
                                                              {KeyCode::Alpha3, ActionType::Open},
                                                              {KeyCode::Alpha4, ActionType::Item}};
    for (const auto& [key, type] : keys) {
        if (engine::Input::GetKeyDown(key)) {
            Action(type, nullptr);
            return;
        }
    }
}

void PlayerP::CheckLadder() {
    // A jetpack never holds on to a ladder.
    if (IsFlying()) {
        IsClimbingLadder = false;
        return;
    }
    const CastConfig& cast = Configs().LadderCast;
    // The radius is added so that the configured distance counts from the capsule's side: 0.4 plus
    // 0.2 casts 0.6. The ray starts from the graphic, so the ladder must lie where the body faces.
    const float radius = controller ? controller->radius : 0.f;
    IsClimbingLadder = CastExtension::RayCast(graphic->transform(), cast.Direction, cast.StartOffset,
                                              radius + cast.Distance, engine::LayerMask(cast.Layer))
                           .IsHit;
    // How far the stick is pushed sets the climbing speed, whatever its direction; released, it
    // gives 0 and replaces the fall speed.
    if (IsClimbingLadder) charVelocity.y = moveMagnitude * Configs().ClimbLadderUpSpeed;
}

void PlayerP::CheckClimb() {
    // A fall that has reached DeadFallVelocity can no longer be saved by grabbing a ledge; minVelY
    // remembers it until a landing or a teleport.
    if (IsClimbing || IsFlying() || minVelY <= Configs().DeadFallVelocity) return;
    LedgeProbe::Body body;
    body.position = transform().Position();
    body.forward = graphic->transform().Forward();
    body.radius = controller ? controller->radius : 0.f;
    body.height = controller ? controller->height : 0.f;
    body.self = &gameObject();
    const std::optional<engine::Vector3> ledge = LedgeProbe::Find(body, Configs().ClimbConfig);
    if (!ledge) return;
    climbingPoint = *ledge;
    StartClimb();
}

engine::Vector3 PlayerP::GetStartClimbPoint(const engine::Vector3& ledgePoint) const {
    const ClimbConfig& climb = Configs().ClimbConfig;
    const float graphicHeight = graphic ? graphic->transform().LocalPosition().y : 0.f;
    return LedgeProbe::StartPoint(transform().Position(), ledgePoint, climb.ClimbStep, climb.BeginOffset,
                                  graphicHeight);
}

std::vector<engine::Vector3> PlayerP::GetClimbPath(const engine::Vector3& ledgePoint) const {
    return LedgeProbe::Path(transform().Position(), ledgePoint);
}

// Enters the hanging half of a climb. The state is set as for standing, with no fall and no jumps
// used, so reaching the top is not taken for a landing. The capsule goes off before the short move
// to the hanging point, and FinishClimb turns it on again.
void PlayerP::StartClimb() {
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) gameplay->ResetPlayerParent();
    if (!isTPS && rotator) {
        // Target and actual pitch are both levelled, so the view does not ease back while look
        // input is ignored.
        rotator->SetTargetAngleX(0.f);
        rotator->SetAngleX(0.f);
    }
    isGrounded = true;
    IsClimbing = true;
    IsClimbingStep1 = true;
    IsJumping = false;
    minVelY = 0.f;
    if (controller) controller->SetEnabled(false);
    charVelocity.y = -1.f;
    SetJumpCount(0);
    if (triggerManager) triggerManager->CheckExitTrigger();
    StopMove();
    envForce = engine::Vector3{0.f};
    climbMove.Kill();
    climbMove = engine::Tweens::Move(transform(), GetStartClimbPoint(climbingPoint), 0.1f);
    if (soundConfigs) PlayRandomSound(soundConfigs->climbSounds, "PlayerP.Climb");
    // The pull-up waits for the clip's moment; without a model the climb stays hanging.
    const engine::Ref<PlayerP> self(this);
    if (CharacterAnimatorP* animator = Animator())
        animator->Climb([self] {
            if (self) self->ClimbStep2();
        });
}

void PlayerP::ClimbStep2() {
    // The clip's call may come after a teleport has ended the climb, or a second time; neither may
    // start another pull-up.
    if (!IsClimbing || !IsClimbingStep1) return;
    IsClimbingStep1 = false;
    // The move to the hanging point is stopped first, as two tweens would write the same
    // transform. The path is then taken from where the player is now.
    climbMove.Kill();
    const ClimbConfig& climb = Configs().ClimbConfig;
    // Tied to the player's transform: a player destroyed mid-climb ends it without a call.
    climbMove = engine::Tweens::Path(transform(), GetClimbPath(climbingPoint), climb.TimeDo)
                    .SetEase(climb.DoEase)
                    .OnComplete([this] { FinishClimb(); });
}

// The capsule is on again before the volumes are checked, mirroring the exit made in StartClimb.
void PlayerP::FinishClimb() {
    IsClimbing = false;
    if (controller) controller->SetEnabled(true);
    if (triggerManager) triggerManager->CheckEnterTrigger();
    if (CharacterAnimatorP* animator = Animator()) animator->SwitchState(AnimationState::Locomotion);
}

// Called from move input alone, so no step sounds without it. The delay is passed on each time,
// which lets a change to walkDelay take effect at once.
void PlayerP::CheckFootstep() {
    walkCaller.SetTimeDelay(walkDelay);
    // No steps in the air, on a vehicle, while climbing or acting; the first step after waits a full delay.
    if (HasVehicle() || !IsGrounded() || IsClimbing || IsDoingAction()) {
        walkCaller.ResetNextTime();
        return;
    }
    if (walkCaller.Call() && soundConfigs) PlayRandomSound(soundConfigs->footStepRunSounds, "PlayerP.Walk");
}

// The controller is not among the fields: Awake takes it from the player's own object.
void PlayerP::RegisterType() {
    engine::TypeRegistry::Component<PlayerP>("PlayerP")
        .Field("moveConfigs", &PlayerP::moveConfigs)
        .Field("soundConfigs", &PlayerP::soundConfigs)
        .Field("walkDelay", &PlayerP::walkDelay)
        .Field("_mcamera", &PlayerP::_mcamera)
        .Field("graphic", &PlayerP::graphic)
        .Field("groundParticle", &PlayerP::groundParticle)
        .Field("landParticle", &PlayerP::landParticle)
        .Field("shield", &PlayerP::shield)
        .Field("rotator", &PlayerP::rotator)
        .Field("triggerManager", &PlayerP::triggerManager)
        .Field("attacker", &PlayerP::attacker)
        .Field("HighJumpOn", &PlayerP::HighJumpOn)
        .Field("DoubleJumpOn", &PlayerP::DoubleJumpOn);
}
