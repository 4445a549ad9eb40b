#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
class Collider;
class GameObject;
class Transform;
}  // namespace engine
class CharacterGraphicP;
class PlayerTriggerManager;

// The one player character: a capsule controller tagged "Player" with its visible graphic as a child.
// This holds its life (death, revival), its placement and its view; movement comes later.
class PlayerP : public engine::Component {
  public:
    // Real seconds between a death and the revive or skip offer.
    static constexpr float OfferDelay = 1.f;

    const char* TypeName() const override { return "PlayerP"; }

    engine::Ref<CharacterGraphicP> graphic;
    // Tells level objects that the player entered, stays in or left their trigger volumes.
    engine::Ref<PlayerTriggerManager> triggerManager;
    // Shown while the player is invincible.
    engine::Ref<engine::GameObject> shield;

    // Raised by every Revive; level objects reset themselves on it.
    static engine::StaticEvent<> OnRevive;

    // False while a world loads (and while a bot holds the player): the player neither moves nor falls.
    bool IsActivated() const { return isActivated; }
    void SetIsActivated(bool activated) { isActivated = activated; }
    bool IsAlive() const { return isAlive; }
    bool IsInvincible() const { return isInvincible; }
    // In third-person view now (a death shows third person whatever the saved view).
    bool IsTPS() const { return isTPS; }
    CharacterGraphicP* Graphic() const { return graphic.Get(); }
    engine::CharacterController* Controller() const { return controller.Get(); }
    // Metres per second.
    const engine::Vector3& CharVelocity() const { return charVelocity; }
    const engine::Vector3& EnvForce() const { return envForce; }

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
    void OnDestroy() override;

  private:
    void OnChangeView(bool isTps) { ToggleView(isTps); }

    engine::Ref<engine::CharacterController> controller;
    bool isActivated = false;
    bool isAlive = true;
    bool isInvincible = false;
    bool isTPS = true;
    engine::Vector3 charVelocity{0.f};
    engine::Vector3 envForce{0.f};
    // Lowest vertical velocity since the last ground contact: the strength of the next landing.
    float minVelY = 0.f;
};
