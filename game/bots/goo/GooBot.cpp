/*
 * Carries a hunt from the alarm to the kill. OnCanMove sets the permission to hunt,
 * NeedChasePlayer combines it with the grace period, and CalculatePlayer keeps PlayerPosition on
 * the mesh for the chase state. Catch freezes the player and plays the attack, whose callback runs
 * Hit; Hit kills the player and later unfreezes them. Both ends of that freeze must stay paired,
 * or the player remains stuck.
 */
#include "game/bots/goo/GooBot.h"

#include <fmt/format.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/NavmeshExtension.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "extension/audio/AudioManager.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/goo/IdleStateGoo.h"
#include "game/flow/Services.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/VirtualCameraControllerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

void GooBot::InitStateMachine() {
    StateMachine<GooBot>& machine = CreateStateMachine();
    // Comes before the first state is entered, because a disabled agent ignores destinations.
    if (AgentController) AgentController->Active(true);
    machine.ChangeState<IdleStateGoo>();
    alarm = PlayerP::OnTrigger.Add(this, &GooBot::OnCanMove);
    Sleep(true);
}

bool GooBot::NeedChasePlayer() const {
    const PlayerP* player = ChasePlayer.Get();
    // The grace period runs from the moment the player came in: entering at 12 s with a
    // TimeToCatch of 2 allows the chase once game time has passed 14 s. The alarm must have been
    // raised as well.
    return player && canMoveToPlayer && !player->IsInvincible() &&
           engine::Time::GameTime() > lastTimePlayerEnter + TimeToCatch;
}

bool GooBot::IsPlayerNear() const {
    const PlayerP* player = ChasePlayer.Get();
    // Depends on distance alone; neither the alarm nor the grace period plays a part.
    return player && glm::distance(transform().Position(), player->transform().Position()) < WakeDistance;
}

void GooBot::CalculatePlayer() {
    const PlayerP* player = ChasePlayer.Get();
    if (!player) {
        // Withdraws the permission once the player is gone, so each visit needs a new alarm. An
        // alarm raised while nobody is in the volume is dropped here too.
        canMoveToPlayer = false;
        return;
    }
    // A player in the air above the lair's edge has no point on the mesh: the goo heads for where they were.
    const engine::Vector3 sampled =
        VornExtension::NavmeshExtension::SamplePosition(player->transform().Position(), sampleDistance);
    if (VornExtension::NavmeshExtension::IsOnMesh(sampled)) PlayerPosition = sampled;
}

void GooBot::OnCanMove() {
    canMoveToPlayer = true;
    // The alarm is raised inside a trigger contact: the effect joins the scene once the frame is over.
    engine::Engine::Current().Post([effect = warningVFX, parent = warningPoint] {
        // The references are resolved when the posted work runs, as the effect may be gone by
        // then. The work holds its own copies and does not touch the goo.
        if (const VornExtension::RecylableObject* source = effect.Get())
            VornExtension::PoolObjects::Ins()->Spawn(*source, parent.Get());
    });
}

void GooBot::Sleep(bool asleep) {
    engine::ParticleSystem* vfx = sleepVFX.Get();
    if (!vfx) return;
    if (asleep) {
        vfx->Play();
    } else {
        vfx->Stop();
    }
}

void GooBot::Catch() {
    PlayerP* player = ChasePlayer.Get();
    // The player may be missing by the time of the call; nothing has been changed yet, so leaving
    // here is harmless to the camera and the controls.
    if (!player) return;
    if (auto* camera = VirtualCameraControllerP::Ins()) {
        camera->SetFollowDistance(CatchCftDistance);
        camera->SetCameraFollow(CatchCFT.Get(), false);
    }
    // The chase has just set a destination at the player; this replaces it so that the goo stays
    // put during the attack.
    StopMove();
    // From here on the player is frozen, and each path below has to end in Hit, which schedules
    // the release.
    player->SetIsActivated(false);
    CharacterAnimatorP* animator = Model ? Model->Animator() : nullptr;
    if (!animator) {
        // Without a model no attack event would come, and the player would stay frozen for good.
        Hit(*player);
        return;
    }
    // The end of the attack's lock stands in for an event that never came (a clip without it), for the
    // same reason; the shared flag makes sure the kill happens once.
    auto done = std::make_shared<bool>(false);
    // The callable is copied for its two uses. The flag sits behind a shared pointer because a
    // plain bool would be copied along, and each copy would then kill once. The player is held by
    // reference handle, so one destroyed during the attack is skipped.
    auto hit = [this, done, caught = engine::Ref<PlayerP>(player)] {
        if (*done) return;
        *done = true;
        if (PlayerP* target = caught.Get()) Hit(*target);
    };
    // Passed twice, for the attack's event and for the end of its lock; whichever comes first does
    // the work, and the other finds the flag set.
    animator->Action(ActionType::Attack, hit, hit);
}

void GooBot::Hit(PlayerP& player) {
    player.Die(true);
    if (catchSound) {
        if (auto* audio = VornExtension::Audio::AudioManager::Reach("GooBot.Hit")) audio->PlaySFX(catchSound);
    }
    if (auto* camera = VirtualCameraControllerP::Ins()) camera->CameraBigShake(0.3f);
    Services::OpenScreen("FlashGUI");
    // The release waits ReleaseDelay after the kill. It captures the player and not the goo, so it
    // does not depend on the goo still being there.
    engine::Tweens::DelayedCall(
        ReleaseDelay,
        [caught = engine::Ref<PlayerP>(&player)] {
            if (PlayerP* target = caught.Get()) target->SetIsActivated(true);
        },
        true);
}

std::vector<engine::FieldProblem> GooBot::ContentProblems() const {
    // Starts from the shared checks, so a goo also reports a missing agent or trigger area.
    std::vector<engine::FieldProblem> problems = BotBase::ContentProblems();
    if (!waitPoint)
        problems.push_back({"waitPoint",
                            "it is empty, so the goo has no bed to go back to; point it at a "
                            "transform on the mesh"});
    if (sampleDistance <= 0.f)
        problems.push_back({"sampleDistance", fmt::format("{} finds the player on no mesh; give a few metres",
                                                          sampleDistance)});
    // Zero is accepted: the chase may then begin as soon as game time moves past the moment of
    // entry.
    if (TimeToCatch < 0.f)
        problems.push_back(
            {"TimeToCatch", fmt::format("{} is below 0; give the seconds of grace", TimeToCatch)});
    return problems;
}

void GooBot::RegisterType() {
    // The base registration brings in the shared fields, such as AttackRange and voiceSound, which
    // are therefore not repeated here.
    engine::TypeRegistry::Component<GooBot>("GooBot")
        .Base<BotBase>()
        .Field("sampleDistance", &GooBot::sampleDistance)
        .Field("CatchCftDistance", &GooBot::CatchCftDistance)
        .Field("warningPoint", &GooBot::warningPoint)
        .Field("waitPoint", &GooBot::waitPoint)
        .Field("TimeToCatch", &GooBot::TimeToCatch)
        .Field("sleepVFX", &GooBot::sleepVFX)
        .Field("warningVFX", &GooBot::warningVFX)
        .Field("CatchCFT", &GooBot::CatchCFT)
        .Field("catchSound", &GooBot::catchSound);
}
