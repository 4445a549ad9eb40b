#include "game/bots/scares/RayFire.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/RecylableObject.h"
#include "extension/audio/AudioManager.h"
#include "game/bots/anim/CharacterAnimatorBotP.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/VirtualCameraControllerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

namespace {

engine::Vector3 InsideUnitSphere() {
    for (;;) {
        const engine::Vector3 point{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f),
                                    engine::Random::Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1.f) return point;
    }
}

engine::Animator* BodyAnimator(const PlayerP& player) {
    const CharacterGraphicP* graphic = player.Graphic();
    const CharacterModelP* model = graphic ? graphic->Model() : nullptr;
    const CharacterAnimatorP* body = model ? model->Animator() : nullptr;
    return body ? body->animator.Get() : nullptr;
}

}  // namespace

void RayFire::OnTriggerEnter(engine::Collider& other) {
    if (checkTrigger || !other.CompareTag("Player")) return;
    PlayerP* player = other.gameObject().GetComponentInParent<PlayerP>();
    if (!player) return;
    checkTrigger = true;
    heldPlayer = engine::Ref<PlayerP>(player);
    // The burst switches objects on and makes bodies dynamic: after the physics step.
    engine::Engine::Current().Post([self = engine::Ref<RayFire>(this)] {
        if (self) self->Burst();
    });
}

void RayFire::Burst() {
    if (PlayerP* player = heldPlayer.Get()) {
        player->SetIsActivated(false);
        if (engine::Animator* body = BodyAnimator(*player)) {
            heldAnimationSpeed = body->speed;
            body->speed = 0.f;
        }
    }
    if (auto* cameras = VirtualCameraControllerP::Ins()) cameras->CameraBigShake(ShakeDuration);
    CharacterAnimatorBotP* monster = monsterBot.Get();
    if (monster) monster->gameObject().SetActive(true);
    if (destroySFX)
        if (auto* sound = VornExtension::Audio::AudioManager::Reach("RayFire")) sound->PlaySFX(destroySFX);
    Scatter();
    if (!monster) {
        // Without a monster no blow ever comes: the player must not stay held.
        Release();
        return;
    }
    // The blow arrives from inside the animator's update, which must not see its own object switched off:
    // the release waits for the end of the frame. The finish lets the player go should the attack clip
    // carry no "Action" event.
    monster->ActionBot(
        AttackDuration, ActionType::Attack,
        [self = engine::Ref<RayFire>(this)] {
            engine::Engine::Current().Post([self] {
                if (self) self->Release();
            });
        },
        [self = engine::Ref<RayFire>(this)] {
            if (self) self->Release();
        });
}

void RayFire::Scatter() {
    for (const auto& piece : recylableObjects) {
        if (!piece) continue;
        auto* body = piece->gameObject().GetComponent<engine::Rigidbody>();
        if (!body) continue;
        body->isKinematic = false;
        body->AddImpulse(InsideUnitSphere() * ScatterImpulse);
    }
}

void RayFire::Release() {
    // The blow and the end of the attack both come here; the first one lets go.
    if (released) return;
    released = true;
    if (PlayerP* player = heldPlayer.Get()) {
        player->SetIsActivated(true);
        // The hold stopped the body's animation; leaving it stopped would freeze the character for good.
        if (engine::Animator* body = BodyAnimator(*player)) body->speed = heldAnimationSpeed;
    }
    heldPlayer = {};
    if (CharacterAnimatorBotP* monster = monsterBot.Get()) monster->gameObject().SetActive(false);
    engine::Tweens::DelayedCall(
        DebrisLifetime,
        [self = engine::Ref<RayFire>(this)] {
            if (self) self->RecycleDebris();
        },
        true)
        .SetTarget(this);
}

void RayFire::RecycleDebris() {
    for (const auto& piece : recylableObjects)
        if (piece) piece->Recyle();
}

std::vector<engine::FieldProblem> RayFire::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!monsterBot)
        problems.push_back({"monsterBot", "no monster is set, so nothing bursts through; set its animator"});
    for (size_t i = 0; i < recylableObjects.size(); ++i) {
        const auto& piece = recylableObjects[i];
        if (piece && !piece->gameObject().GetComponent<engine::Rigidbody>())
            problems.push_back({"recylableObjects",
                                fmt::format("piece {} ('{}') has no Rigidbody, so it cannot fly; add one", i,
                                            piece->gameObject().Name())});
    }
    return problems;
}

void RayFire::RegisterType() {
    engine::TypeRegistry::Component<RayFire>("RayFire")
        .Field("recylableObjects", &RayFire::recylableObjects)
        .Field("monsterBot", &RayFire::monsterBot)
        .Field("checkTrigger", &RayFire::checkTrigger)
        .Field("destroySFX", &RayFire::destroySFX);
}
