#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine
class PlayerP;

// What the guard and the prankster do alike: walking their guard points in order, the head's look, and
// the catch's camera, shake, flash and sounds.
class WatchBotParts {
  public:
    // Adds 1 to `guardIndex`, back to 0 past the last point, and returns that point (none for an empty list).
    static engine::Transform* NextGuardPoint(const std::vector<engine::Ref<engine::Transform>>& points,
                                             int& guardIndex);
    // The look target eases by clamp(frame time x lookSpeed, 0, 1): towards the point lookDistance from
    // the head in the player's direction, or without a player back to its local rest (0, 2, 3). The head
    // then turns to face the look target.
    static void UpdateLook(engine::Transform* lookPoint, engine::Transform* head, const PlayerP* player,
                           float lookSpeed, float lookDistance);
    static void FaceLookPoint(engine::Transform* head, const engine::Transform& lookPoint);
    // The camera follows the catch target from `distance` metres, without switching cameras.
    static void TakeCamera(engine::Transform* catchTarget, float distance);
    // The hard shake for 0.3 s and the flash screen.
    static void ShakeAndFlash();
    // The bot's catch clip, then the game's bonk.
    static void PlayCatchSounds(const std::shared_ptr<engine::AudioClip>& catchSound);
    // Game seconds since the engine started.
    static float Now();
};
