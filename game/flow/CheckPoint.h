#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/IPlayerEnterTrigger.h"

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class RoomData;

// The trigger volume at the start of a room. The first time the player enters it, the room is unlocked and
// saved, the checkpoint count grows and the stage-clear screen (the game-complete screen for the last
// room) opens shortly after.
class CheckPoint : public engine::Component, public IPlayerEnterTrigger {
  public:
    static void RegisterType();

    // Seconds of real time between reaching the checkpoint and its screen.
    static constexpr float ScreenDelay = 0.2f;

    const char* TypeName() const override { return "CheckPoint"; }

    // The room this checkpoint begins.
    std::shared_ptr<RoomData> Data;
    // Where the player is placed when sent to this room; stands inside the trigger volume.
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::ParticleSystem> effect;
    std::shared_ptr<engine::AudioClip> sound;
    // Shown while the room is unlocked, respectively locked.
    engine::Ref<engine::GameObject> onGroup;
    engine::Ref<engine::GameObject> offGroup;
    // Turned to the local angles (0, 90, 0) at start when rotateMain is set.
    engine::Ref<engine::Transform> main;
    bool rotateMain = false;

    void Toggle(bool toggle);
    bool IsMine(const RoomData& data) const;
    bool IsMine(const std::string& landID) const;
    // The room's ID; empty when no room is set.
    std::string RoomID() const;

    void OnPlayerEnter(PlayerP& player) override;
    void Start() override;
};
