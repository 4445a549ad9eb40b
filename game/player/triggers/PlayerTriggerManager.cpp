#include "game/player/triggers/PlayerTriggerManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/resources/TypeRegistry.h"
#include "game/player/IPlayerEnterTrigger.h"
#include "game/player/PlayerP.h"
#include "game/player/triggers/IPlayerExitTrigger.h"

namespace {

engine::Component* Owner(IPlayerStayTrigger* trigger) {
    return dynamic_cast<engine::Component*>(trigger);
}

bool IsLive(const PlayerTriggerData& data) {
    const engine::Collider* collider = data.collider.Get();
    return data.Trigger && collider && collider->IsActiveAndEnabled();
}

}  // namespace

void PlayerTriggerManager::Awake() {
    if (!player) player = engine::Ref<PlayerP>(gameObject().GetComponent<PlayerP>());
    if (!player)
        engine::Log::Error(
            fmt::format("PlayerTriggerManager '{}': no player is set and the object carries no PlayerP, so "
                        "no trigger volume will hear of the player; set 'player'",
                        gameObject().Path()));
}

void PlayerTriggerManager::Update() {
    stayCaller.SetTimeDelay(stayDelay);
    if (!stayCaller.Call()) return;
    PlayerP* target = player.Get();
    if (!target || stayingTriggers.empty()) return;
    // A stay call may add or remove entries (an object that hides itself leaves at once): walk a copy of
    // the keys and look each one up again.
    roundKeys.clear();
    droppedKeys.clear();
    for (const auto& [key, data] : stayingTriggers)
        roundKeys.push_back(key);
    for (int key : roundKeys) {
        const auto it = stayingTriggers.find(key);
        if (it == stayingTriggers.end()) continue;
        if (IsLive(it->second)) {
            it->second.Trigger->OnPlayerStay(*target);
        } else {
            droppedKeys.push_back(key);
        }
    }
    // A trigger whose collider was switched off leaves without an exit call.
    for (int key : droppedKeys)
        if (const auto it = stayingTriggers.find(key); it != stayingTriggers.end() && !IsLive(it->second))
            stayingTriggers.erase(it);
}

void PlayerTriggerManager::OnDisable() {
    // The capsule's contacts end without exit calls reaching a disabled or inactive player; forgetting
    // them keeps every exit matched to an enter that was delivered.
    contacts.clear();
    Clear();
}

void PlayerTriggerManager::OnTriggerEnter(engine::Collider& other) {
    HandleEnter(other);
}

void PlayerTriggerManager::OnTriggerExit(engine::Collider& other) {
    HandleExit(other);
}

std::vector<engine::Collider*> PlayerTriggerManager::Overlapse() const {
    const PlayerP* target = player.Get();
    const engine::CharacterController* capsule = target ? target->Controller() : nullptr;
    if (!capsule) return {};
    // Volumes moved earlier in this frame count where they are now.
    engine::Physics::SyncTransforms();
    // The capsule stands upright around its centre; the controller ignores rotation and scale.
    const engine::Vector3 centre = target->transform().Position() + capsule->center;
    const float halfSpine = std::max(capsule->height * 0.5f - capsule->radius, 0.f);
    const engine::Vector3 spine = engine::Vectors::Up * halfSpine;
    return engine::Physics::OverlapCapsule(centre - spine, centre + spine, capsule->radius,
                                           engine::Physics::AllLayers,
                                           engine::QueryTriggerInteraction::Collide);
}

void PlayerTriggerManager::CheckEnterTrigger() {
    for (engine::Collider* other : Overlapse())
        HandleEnter(*other);
}

void PlayerTriggerManager::CheckExitTrigger() {
    for (engine::Collider* other : Overlapse())
        HandleExit(*other);
}

void PlayerTriggerManager::Clear() {
    stayingTriggers.clear();
}

void PlayerTriggerManager::HandleEnter(engine::Collider& other) {
    // Already entered, through the physics engine or a replay.
    if (std::find(contacts.begin(), contacts.end(), other.GetInstanceID()) != contacts.end()) return;
    contacts.push_back(other.GetInstanceID());
    PlayerP* target = player.Get();
    if (!target) return;
    engine::GameObject& object = other.gameObject();
    if (auto* enter = object.GetComponent<IPlayerEnterTrigger>()) enter->OnPlayerEnter(*target);
    if (auto* stay = object.GetComponent<IPlayerStayTrigger>()) {
        // A second collider of the same object adds no second entry.
        stayingTriggers.try_emplace(object.GetInstanceID(),
                                    PlayerTriggerData{engine::Ref<IPlayerStayTrigger>::Of(Owner(stay), stay),
                                                      engine::Ref<engine::Collider>(&other)});
    }
}

void PlayerTriggerManager::HandleExit(engine::Collider& other) {
    // Never entered, or already left: a replay also finds solid colliders the player merely touches, which
    // the physics engine never reports.
    const auto it = std::find(contacts.begin(), contacts.end(), other.GetInstanceID());
    if (it == contacts.end()) return;
    contacts.erase(it);
    PlayerP* target = player.Get();
    if (!target) return;
    engine::GameObject& object = other.gameObject();
    if (auto* exit = object.GetComponent<IPlayerExitTrigger>()) exit->OnPlayerExit(*target);
    // By object, not by component: an object being destroyed no longer lists its components.
    stayingTriggers.erase(object.GetInstanceID());
}

void PlayerTriggerManager::RegisterType() {
    engine::TypeRegistry::Component<PlayerTriggerManager>("PlayerTriggerManager")
        .Field("player", &PlayerTriggerManager::player)
        .Field("stayDelay", &PlayerTriggerManager::stayDelay);
}
