#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "extension/DelayCaller.h"
#include "game/player/triggers/PlayerTriggerData.h"

namespace engine {
class Collider;
}
class PlayerP;

// Sits on the player and hands the trigger contacts of the player's capsule to the trigger interfaces of
// the objects touched: IPlayerEnterTrigger and IPlayerExitTrigger once per contact, IPlayerStayTrigger at
// the pace of the stay delay while the contact lasts. A teleport replays the contacts: CheckExitTrigger
// before the move, CheckEnterTrigger after it, so volumes see the player go and arrive at once.
class PlayerTriggerManager : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "PlayerTriggerManager"; }

    engine::Ref<PlayerP> player;
    // Game seconds between two rounds of stay calls.
    float stayDelay = 0.2f;

    // Every collider, trigger volumes included, that overlaps the player's capsule where it stands now.
    std::vector<engine::Collider*> Overlapse() const;
    // Enter handling for everything around the player.
    void CheckEnterTrigger();
    // Exit handling for everything around the player.
    void CheckExitTrigger();
    // Forgets all staying triggers, without calls.
    void Clear();

    const std::map<int, PlayerTriggerData>& StayingTriggers() const { return stayingTriggers; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void HandleEnter(engine::Collider& other);
    void HandleExit(engine::Collider& other);

    VornExtension::DelayCaller stayCaller{0.f};
    // By the instance identity of the trigger's scene object.
    std::map<int, PlayerTriggerData> stayingTriggers;
    // Reused by every round of stay calls.
    std::vector<int> roundKeys;
    std::vector<int> droppedKeys;
    // Instance ids of the colliders the player is in, as far as enter and exit were delivered: the physics
    // engine and the teleport replays both report them, each contact reaches the interfaces once, and an
    // exit only after its enter.
    std::vector<int> contacts;
};
