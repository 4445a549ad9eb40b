#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/flow/EventParameter.h"

class CheckPoint;
class RoomData;

// The checkpoints of one world scene in play order. When the scene starts it hands itself to the gameplay
// manager, which places the player at the current room. Lookups fall back to the first checkpoint; they
// return null only for an empty list.
class CheckPointManager : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CheckPointManager"; }

    // In play order; never empty in a playable world.
    std::vector<engine::Ref<CheckPoint>> rooms;

    // The last checkpoint whose room is unlocked; the first when none is.
    CheckPoint* GetCurrentRoom() const;
    // The checkpoint of the room with the same ID; the first when none has it.
    CheckPoint* GetRoom(const RoomData& data) const;
    CheckPoint* FindRoom(const std::string& landID) const;
    CheckPoint* GetLastRoom() const;
    // The last locked checkpoint that follows an unlocked one; the first when there is none.
    CheckPoint* GetNextRoom() const;
    bool IsLastRoom(const RoomData& data) const;
    std::vector<std::shared_ptr<RoomData>> GetAllRoomData() const;

    // The analytics parameter "room_id" of the current room.
    EventParameter CurrentRoomParameter() const;

    void Start() override;

  private:
    CheckPoint* First() const;
};
