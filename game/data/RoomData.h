#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/data/LockedFeatureData.h"

// One room of a world: the stretch of the world's scene that begins at a checkpoint. The room is
// unlocked when its checkpoint is first reached.
class RoomData : public LockedFeatureData {
  public:
    static void RegisterType();

    // Authoring aids; not read in play.
    engine::Vector3 ScenePosition{0.f, 0.f, 0.f};
    engine::Vector3 SceneEulerAngles{0.f, 0.f, 0.f};
    // Reaching this room's checkpoint completes the game.
    bool IsLastRoom = false;

    // "Rooms/" + Name.
    std::string ResourcePath() const;
};
