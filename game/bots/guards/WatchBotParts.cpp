/*
 * Stateless helpers for bots that walk between points, look at the player and catch them. The
 * caller owns the guard index and the transforms, while the camera, audio and flash screen are
 * reached through shared services. UpdateLook eases the look target first and then passes it to
 * FaceLookPoint, so the head trails the player smoothly instead of snapping. Absent targets or
 * managers make a helper skip that step.
 */
#include "game/bots/guards/WatchBotParts.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/GameAudioConfigP.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/VirtualCameraControllerP.h"

engine::Transform* WatchBotParts::NextGuardPoint(const std::vector<engine::Ref<engine::Transform>>& points,
                                                 int& guardIndex) {
    if (points.empty()) return nullptr;
    // The index moves before it is read: with 3 points, 0 leads to 1, then 2, then 0. To get point
    // 0 first, pass -1; anything lower would index out of range. The chosen entry may itself be
    // empty, so the result can be null even for a filled list.
    ++guardIndex;
    if (guardIndex >= static_cast<int>(points.size())) guardIndex = 0;
    return points[static_cast<size_t>(guardIndex)].Get();
}

void WatchBotParts::UpdateLook(engine::Transform* lookPoint, engine::Transform* head, const PlayerP* player,
                               float lookSpeed, float lookDistance) {
    if (!lookPoint) return;
    // The share of the remaining gap closed this frame: 0.02 s at speed 5 gives 0.1. The upper
    // limit keeps a long frame from overshooting the target.
    const float k = std::clamp(engine::Time::DeltaTime() * lookSpeed, 0.f, 1.f);
    if (player && head) {
        const engine::Vector3 from = head->Position();
        const engine::Vector3 towards = player->transform().Position() - from;
        const float length = glm::length(towards);
        // No direction can be taken from a head that coincides with the player, so both the target
        // and the head stay as they are for this frame.
        if (length < 1e-5f) return;
        const engine::Vector3 target = from + towards / length * lookDistance;
        const engine::Vector3 now = lookPoint->Position();
        lookPoint->SetPosition(now + (target - now) * k);
    } else {
        // Eased in local space, unlike the branch above, so the resting point moves and turns with
        // the look target's parent.
        const engine::Vector3 rest{0.f, 2.f, 3.f};
        const engine::Vector3 now = lookPoint->LocalPosition();
        lookPoint->SetLocalPosition(now + (rest - now) * k);
    }
    FaceLookPoint(head, *lookPoint);
}

void WatchBotParts::FaceLookPoint(engine::Transform* head, const engine::Transform& lookPoint) {
    if (!head) return;
    const engine::Vector3 towards = lookPoint.Position() - head->Position();
    // A near-zero vector has no direction to face, so the head keeps its last one.
    if (glm::length(towards) > 1e-4f) head->SetForward(towards);
}

void WatchBotParts::TakeCamera(engine::Transform* catchTarget, float distance) {
    VirtualCameraControllerP* cameras = VirtualCameraControllerP::Ins();
    if (!cameras) return;
    // The distance is applied even without a catch target; only the follow change needs one.
    cameras->SetFollowDistance(distance);
    if (catchTarget) cameras->SetCameraFollow(catchTarget, false);
}

void WatchBotParts::ShakeAndFlash() {
    if (VirtualCameraControllerP* cameras = VirtualCameraControllerP::Ins()) cameras->CameraBigShake(0.3f);
    Services::OpenFlashScreen({});
}

void WatchBotParts::PlayCatchSounds(const std::shared_ptr<engine::AudioClip>& catchSound) {
    auto* audio = VornExtension::Audio::AudioManager::Reach("WatchBotParts.PlayCatchSounds");
    if (!audio) return;
    if (catchSound) audio->PlaySFX(catchSound);
    const GameplayManagerP* gameplay = GameplayManagerP::Ins();
    const GameConfigsP* configs = gameplay ? gameplay->Configs() : nullptr;
    // Each link up to the clip may be absent, in which case only the bot's own sound is heard.
    if (configs && configs->Audio && configs->Audio->Bonk) audio->PlaySFX(configs->Audio->Bonk);
}

float WatchBotParts::Now() {
    return engine::Time::GameTime();
}
