#include "game/bots/planter/BulletPlant.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/VirtualCameraControllerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

namespace {

// The running game's player; `touched` where no session runs.
const PlayerP& RunningPlayer(const PlayerP& touched) {
    const GameplayManagerP* session = GameplayManagerP::Ins();
    return session && session->Player() ? *session->Player() : touched;
}

}  // namespace

void BulletPlant::Start() {
    if (_rigidbody) return;
    if (engine::Transform* seed = transform().Parent())
        _rigidbody = engine::Ref<engine::Rigidbody>(seed->gameObject().GetComponent<engine::Rigidbody>());
}

void BulletPlant::OnDisable() {
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vector3{0.f});
    if (VFXPre) VFXPre->SetActive(true);
}

void BulletPlant::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    PlayerP* player = other.gameObject().GetComponent<PlayerP>();
    if (!player || !RunningPlayer(*player).IsActivated() || player->IsInvincible()) return;
    // A dead player is left alone too: a seed taking the body before the revive offer would kill the
    // player again, in real time, right after they were revived.
    if (!player->IsAlive()) return;
    // Frozen at once, so that no other seed or bot takes the player in the same step; the rest waits
    // until the physics step is over.
    player->SetIsActivated(false);
    engine::Engine::Current().Post(
        [self = engine::Ref<BulletPlant>(this), caught = engine::Ref<PlayerP>(player)] {
            if (!caught) return;
            if (self && self->IsActiveAndEnabled()) {
                self->Catch(*caught);
            } else {
                caught->SetIsActivated(true);
            }
        });
}

void BulletPlant::Catch(PlayerP& player) {
    engine::Transform* seed = transform().Parent();
    if (!seed) {
        player.SetIsActivated(true);
        return;
    }
    player.transform().SetParent(seed);
    player.transform().SetLocalPosition(CarryOffset);
    if (CharacterGraphicP* graphic = player.Graphic())
        if (CharacterModelP* model = graphic->Model())
            if (CharacterAnimatorP* animator = model->Animator())
                animator->SwitchState(AnimationState::Falling);
    if (_rigidbody) _rigidbody->SetVelocity(player.transform().Up() * RiseSpeed);
    // The seed's lifetime starts again, so that it never goes back to its pool with the player inside
    // before the death and the revive offer have come.
    if (auto* pooled = seed->gameObject().GetComponent<VornExtension::RecylableObject>()) pooled->OnSpawn();
    if (exploreEffect) {
        VornExtension::RecylableObject* effect =
            VornExtension::PoolObjects::Ins()->Spawn(*exploreEffect, transform().Position());
        if (effect && VFXPre) effect->transform().SetParent(&VFXPre->transform());
    }
    engine::Tweens::DelayedCall(
        CarrySeconds,
        [caught = engine::Ref<PlayerP>(&player)] {
            if (!caught) return;
            caught->Die(true);
            if (VirtualCameraControllerP* camera = VirtualCameraControllerP::Ins())
                camera->CameraBigShake(0.3f);
            Services::OpenScreen("FlashGUI");
            caught->SetIsActivated(true);
        },
        true);
}

std::vector<engine::FieldProblem> BulletPlant::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    const engine::Transform* seed = transform().Parent();
    if (!seed || !seed->gameObject().GetComponent<engine::Rigidbody>()) {
        problems.push_back(
            {"", "put it on a child of the seed, whose root has the Rigidbody that carries the player"});
        return problems;
    }
    const auto* pooled = seed->gameObject().GetComponent<VornExtension::RecylableObject>();
    const float needed = CarrySeconds + PlayerP::OfferDelay;
    if (pooled && pooled->isAutoRecyle && pooled->timeAutoRecyle < needed)
        problems.push_back(
            {"", fmt::format("the seed goes back to its pool after {} s, before a caught player's "
                             "death and revive offer ({} s): give it timeAutoRecyle {} or more",
                             pooled->timeAutoRecyle, needed, needed)});
    return problems;
}

void BulletPlant::RegisterType() {
    engine::TypeRegistry::Component<BulletPlant>("BulletPlant")
        .Field("exploreEffect", &BulletPlant::exploreEffect)
        .Field("VFXPre", &BulletPlant::VFXPre)
        .Field("_rigidbody", &BulletPlant::_rigidbody);
}
