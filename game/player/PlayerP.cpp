#include "game/player/PlayerP.h"

#include <fmt/format.h>

#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/triggers/PlayerTriggerManager.h"

engine::StaticEvent<> PlayerP::OnRevive;

namespace {

// Not owned by the player: the offer opens even if the player is revived meanwhile by other means.
engine::Routine OpenOfferLater(std::string screen, float realSeconds) {
    co_await engine::WaitForSecondsRealtime{realSeconds};
    Services::OpenScreen(screen);
}

EventParameter CurrentRoomParameter() {
    GameplayManagerP* gameplay = GameplayManagerP::Ins();
    if (gameplay && gameplay->RoomManager()) return gameplay->RoomManager()->CurrentRoomParameter();
    return {"room_id", ""};
}

// Every virtual camera of the loaded scenes takes the follow distance of the view.
void SetCamerasDistance(float distance) {
    engine::Engine::Current().Scenes().ForEachScene([distance](engine::Scene& scene) {
        for (engine::GameObject* root : scene.RootObjects())
            for (engine::VirtualCamera* camera : root->GetComponentsInChildren<engine::VirtualCamera>(true))
                camera->cameraDistance = distance;
    });
}

}  // namespace

void PlayerP::Awake() {
    if (!triggerManager)
        triggerManager = engine::Ref<PlayerTriggerManager>(gameObject().GetComponent<PlayerTriggerManager>());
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
    isAlive = true;
    DataManagerP::OnChangeView.Add(this, &PlayerP::OnChangeView);
}

void PlayerP::Start() {
    ToggleShield(false);
    ToggleView(DataManagerP::IsTPS());
}

void PlayerP::OnDestroy() {
    DataManagerP::OnChangeView.Remove(this, &PlayerP::OnChangeView);
}

void PlayerP::Die(bool canRevive) {
    if (isInvincible || !isAlive) return;
    // The death is seen from outside; the saved view stays as it is.
    ToggleView(true);
    Services::LogEvent("player_die", {CurrentRoomParameter(), DataManagerP::ViewParam()});
    Services::SoftVibrate();
    charVelocity = engine::Vector3{0.f};
    envForce = engine::Vector3{0.f};
    isAlive = false;
    Services::CloseScreen("PlayGUIP");
    engine::Engine::Current().Routines().Start(
        nullptr, OpenOfferLater(canRevive ? "ReviveGUI" : "SkipGUI", OfferDelay));
}

void PlayerP::Revive() {
    Services::OpenScreen("PlayGUIP");
    isAlive = true;
    // Off any moving platform that carried the player.
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) gameplay->ResetPlayerParent();
    OnRevive.Invoke();
    charVelocity.y = 0.f;
    ToggleView(DataManagerP::IsTPS());
}

void PlayerP::ToggleShield(bool active) {
    isInvincible = active;
    if (shield) shield->SetActive(active);
}

void PlayerP::ToggleView(bool isTps) {
    isTPS = isTps;
    if (graphic) graphic->ToggleView(isTps);
}

void PlayerP::SetPosition(const engine::Transform& point, bool refocus) {
    if (refocus) {
        const GameplayManagerP* gameplay = GameplayManagerP::Ins();
        if (gameplay) SetCamerasDistance(gameplay->GetViewConfig(isTPS).CameraDistance);
    }
    SetPosition(point.Position(), point.Rotation());
}

void PlayerP::SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // Leaving and entering are replayed, so the volumes at both ends hear of the move at once.
    if (triggerManager) triggerManager->CheckExitTrigger();
    charVelocity = engine::Vector3{0.f};
    // The arrival is no landing: a teleport in the middle of a fall lands softly.
    minVelY = 0.f;
    engine::CharacterController* capsule = controller.Get();
    if (capsule) capsule->SetEnabled(false);
    engine::Transform& body = transform();
    body.SetPositionAndRotation(position, rotation);
    body.SetLocalEulerAngles({0.f, body.LocalEulerAngles().y, 0.f});
    if (graphic) graphic->SetTargetRotation(body.Rotation());
    if (capsule) capsule->SetEnabled(true);
    if (triggerManager) triggerManager->CheckEnterTrigger();
}
