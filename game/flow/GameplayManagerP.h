#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "extension/Singleton.h"
#include "game/flow/ViewConfigs.h"

namespace engine {
class Transform;
}
class BoosterP;
class CheckPoint;
class CheckPointManager;
class GameConfigsP;
class PlayerP;
class RoomData;
class ThemeConfig;
class VehicleDataP;

// The running session: waits for the catalogues, loads the world of the last unlocked room, places the
// player at a room's start and moves it between rooms (next room, teleport, replay, revive), restarts the
// game, counts play time and decides whether an interstitial may show. Lives in the first scene; the
// player is its child whenever it rides nothing.
// Desk-top keys: M the map; V held + 1 the first of `vehicles`, + 2 no vehicle; F held + 1/2/3 time
// scale 0.1/1/5; P the next room (as the skip offer does);
// L the start of the world's last checkpoint; K the start of the next room's checkpoint, inside its
// volume, so a scripted run reaches that checkpoint; O the live virtual camera follows camPos.
class GameplayManagerP : public VornExtension::Singleton<GameplayManagerP> {
  public:
    static void RegisterType();

    // Checkpoints the player must have passed before interstitials show.
    static constexpr int InterCheckPointThreshold = 2;

    const char* TypeName() const override { return "GameplayManagerP"; }

    engine::Ref<PlayerP> player;
    std::shared_ptr<GameConfigsP> configs;
    // Used by the desk-top keys only.
    std::vector<std::shared_ptr<VehicleDataP>> vehicles;
    // Granted on revival in place.
    std::shared_ptr<BoosterP> shieldBooster;
    // An alternative camera target (desk-top key O).
    engine::Ref<engine::Transform> camPos;

    PlayerP* Player() const { return player.Get(); }
    GameConfigsP* Configs() const { return configs.get(); }
    // The checkpoints of the loaded world; null until the first world scene starts.
    CheckPointManager* RoomManager() const { return roomManager.Get(); }
    void SetRoomManager(CheckPointManager* manager);

    // Seconds of game time played over all launches ("play_time"); setting stores and raises
    // OnUpdatePlayTime.
    static int PlayTime();
    static void SetPlayTime(int seconds);
    static engine::StaticEvent<float> OnUpdatePlayTime;

    // The third-person preset when true, else the first-person one; defaults without configs.
    ViewConfigs GetViewConfig(bool isTPS) const;

    // Called by a world scene's checkpoint manager when it starts.
    void InitMap(CheckPointManager& roomManager);
    // The player to the start of the loaded world's current room.
    void GoToLastRoom();
    // The player to the start of any room, loading its world first when needed. Does not unlock it.
    void Go(std::shared_ptr<RoomData> data);
    // The player to the start of the loaded world's checkpoint of this room (its first one when it has none).
    void FindRoomToGo(const RoomData& data);
    // Skips to the room after the last unlocked one (the skip offer).
    void NextRoom();
    // Revives the player at the current room's start (the death screen).
    void Replay();
    // Revives the player where it died, shielded (the revive offer).
    void Revive();
    // Wipes all progress, keeps the owned skins and starts again from the first world.
    void RestartGame();
    // An interstitial at `location` once more than two checkpoints were passed; `finish` runs either way.
    void ShowInter(const std::string& location, std::function<void()> finish);
    void ResetPlayerParent();
    void SetTheme(const ThemeConfig& theme);

    void Start() override;
    void Update() override;

  private:
    engine::Routine LoadWaiter();
    engine::Routine PlayTimeCounter();
    void UpdateDebugKeys();
    void GiveFirstVehicle();
    void PlacePlayer(CheckPoint* room, const char* purpose);
    void ChangePlayerModelToUsingSkin();
    void UseShieldBooster();

    engine::Ref<CheckPointManager> roomManager;
};
