/*
 * Runs the guard that GuardState and ChaseState steer. Calculating projects the player onto the
 * mesh and turns the look; the states read the outcome through NeedChasePlayer, and a chase ends
 * in CatchPlayer. A catch deactivates the player and raises holdingPlayer_, which Hit or, failing
 * that, AttackEnded lowers again while giving the player back.
 */
#include "game/bots/guards/PoliceBot.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/NavmeshExtension.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/guards/ChaseState.h"
#include "game/bots/guards/GuardState.h"
#include "game/bots/guards/WatchBotParts.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/ActionType.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

bool PoliceBot::NeedChasePlayer() const {
    const PlayerP* player = ChasePlayer.Get();
    // The comparison is strict: with an entry at 20 s and a TimeToCatch of 1.5, the chase may
    // start only after 21.5 s.
    return player && canMoveToPlayer && !player->IsInvincible() &&
           engine::Time::GameTime() > lastTimePlayerEnter + TimeToCatch;
}

engine::Transform* PoliceBot::GetNextGuardPoint() {
    return WatchBotParts::NextGuardPoint(GuardPoints, guardIndex);
}

void PoliceBot::CalculatePlayer() {
    const PlayerP* player = ChasePlayer.Get();
    if (!player) {
        // PlayerPosition keeps its last value here, so it is current only while there is a chase
        // player.
        canMoveToPlayer = false;
        return;
    }
    PlayerPosition =
        VornExtension::NavmeshExtension::SamplePosition(player->transform().Position(), sampleDistance);
    // The test is made on the sampled point, not on the player's own position, so a player
    // slightly off the mesh can still be chased.
    canMoveToPlayer = VornExtension::NavmeshExtension::IsOnMesh(PlayerPosition);
}

void PoliceBot::UpdateLook() {
    WatchBotParts::UpdateLook(LookPoint.Get(), Head.Get(), ChasePlayer.Get(), lookSpeed, lookDistance);
}

void PoliceBot::CatchPlayer(PlayerP& player) {
    WatchBotParts::TakeCamera(CatchCFT.Get(), CatchCftDistance);
    StopMove();
    player.SetIsActivated(false);
    // Must be set before the hit can land: without an animator Hit runs inside this call, and a
    // flag raised after it would leave ChaseState waiting for good.
    holdingPlayer_ = true;
    CharacterAnimatorP* animator = Model ? Model->Animator() : nullptr;
    // The callbacks run after this call has returned, so they carry a Ref that is checked on use.
    const engine::Ref<PlayerP> caught(&player);
    if (!animator) {
        // Nothing to raise the attack's event: the hit lands at once.
        Hit(caught);
        return;
    }
    // The first callback is the attack's event, the second its end; after a normal hit the second
    // finds holdingPlayer_ down and does nothing.
    animator->Action(
        ActionType::Attack, [this, caught] { Hit(caught); }, [this, caught] { AttackEnded(caught); });
}

void PoliceBot::Hit(engine::Ref<PlayerP> caught) {
    // Lowered before the null check, so that the guard leaves the catch even when the player is
    // gone.
    holdingPlayer_ = false;
    PlayerP* player = caught.Get();
    if (!player) return;
    WatchBotParts::ShakeAndFlash();
    player->Die(true);
    player->SetIsActivated(true);
    WatchBotParts::PlayCatchSounds(CatchSound);
}

void PoliceBot::AttackEnded(engine::Ref<PlayerP> caught) {
    // An attack whose clip never raised its event lets the player go instead of holding them for good.
    if (!holdingPlayer_) return;
    holdingPlayer_ = false;
    if (PlayerP* player = caught.Get()) player->SetIsActivated(true);
}

void PoliceBot::OnPlayerRevive() {
    // Without a chase player the time is left alone.
    if (ChasePlayer) lastTimePlayerEnter = engine::Time::GameTime();
}

void PoliceBot::CollectMovePoints(std::vector<const engine::Transform*>& points) const {
    // Empty entries are skipped here; ContentProblems reports them.
    for (const engine::Ref<engine::Transform>& point : GuardPoints)
        if (point) points.push_back(point.Get());
}

void PoliceBot::InitStateMachine() {
    CreateStateMachine();
    // The agent is set up before the first state, because GuardState's Enter already gives it a
    // destination.
    AgentController->SetSpeed(speedMoveGuard);
    AgentController->Active(true);
    stateMachine->ChangeState<GuardState>();
}

void PoliceBot::Calculating() {
    CalculatePlayer();
    UpdateLook();
}

void PoliceBot::Awake() {
    BotC<PoliceBot>::Awake();
    revived_ = PlayerP::OnRevive.Add(this, &PoliceBot::OnPlayerRevive);
}

std::vector<engine::FieldProblem> PoliceBot::ContentProblems() const {
    std::vector<engine::FieldProblem> problems = BotC<PoliceBot>::ContentProblems();
    if (GuardPoints.empty()) problems.push_back({"GuardPoints", "give the guard at least one guard point"});
    // Each empty entry is named by its index: the third one reads GuardPoints/2.
    for (size_t i = 0; i < GuardPoints.size(); ++i)
        if (!GuardPoints[i]) problems.push_back({"GuardPoints/" + std::to_string(i), "names no object"});
    if (TimeToCatch < 0.f) problems.push_back({"TimeToCatch", "must not be negative"});
    return problems;
}

// Run-time state such as PlayerPosition, canMoveToPlayer and guardIndex is not registered.
void PoliceBot::RegisterType() {
    engine::TypeRegistry::Component<PoliceBot>("PoliceBot")
        .Base<BotBase>()
        .Field("sampleDistance", &PoliceBot::sampleDistance)
        .Field("CatchCftDistance", &PoliceBot::CatchCftDistance)
        .Field("TimeToCatch", &PoliceBot::TimeToCatch)
        .Field("TimeChangeGuardPoint", &PoliceBot::TimeChangeGuardPoint)
        .Field("lookSpeed", &PoliceBot::lookSpeed)
        .Field("lookDistance", &PoliceBot::lookDistance)
        .Field("CatchCFT", &PoliceBot::CatchCFT)
        .Field("LookPoint", &PoliceBot::LookPoint)
        .Field("Head", &PoliceBot::Head)
        .Field("CatchSound", &PoliceBot::CatchSound)
        .Field("GuardPoints", &PoliceBot::GuardPoints)
        .Field("speedMoveGuard", &PoliceBot::speedMoveGuard)
        .Field("speedMoveTarget", &PoliceBot::speedMoveTarget);
}
