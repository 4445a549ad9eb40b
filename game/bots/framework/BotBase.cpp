/*
 * Gathers what the bots have in common at run time. Awake looks up the agent wrapper, the model
 * and the trigger area and subscribes to that area, whose events set and clear ChasePlayer. Update
 * then reads ChasePlayer for the voice and drives the state machine, Calculating and the animator
 * in a fixed order. Start builds the state machine, which relies on Awake having filled
 * AgentController.
 */
#include "game/bots/framework/BotBase.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/audio/AudioManager.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/triggers/PlayerTriggerArea.h"

void BotBase::StopMove() {
    if (AgentController) AgentController->SetDestination(transform().Position());
}

void BotBase::Rotate(const engine::Quaternion& rotation) {
    // At 60 frames per second the factor is about 0.083. The cap takes effect once a frame lasts
    // 0.2 s or more; without it a long frame would turn the bot past the target.
    const float factor = std::min(engine::Time::DeltaTime() * 5.f, 1.f);
    const engine::Quaternion from = transform().Rotation();
    // The blend takes the short way round: q and -q are the same rotation.
    const engine::Quaternion to = glm::dot(from, rotation) < 0.f ? -rotation : rotation;
    // A linear blend of two unit quaternions comes out shorter than 1, so it is normalised before
    // it serves as a rotation.
    transform().SetRotation(glm::normalize(from * (1.f - factor) + to * factor));
}

bool BotBase::IsPlayerInAttackRange() const {
    const PlayerP* player = ChasePlayer.Get();
    // Callers test ChasePlayer first, as ChaseStateGoo does.
    ENGINE_ASSERT(player != nullptr, "IsPlayerInAttackRange asked without a chase player");
    return IsInAttackRange(player->transform().Position());
}

bool BotBase::IsInAttackRange(const engine::Vector3& position) const {
    return glm::distance(transform().Position(), position) < AttackRange;
}

void BotBase::PlayerEnter(PlayerP& player) {
    ChasePlayer = engine::Ref<PlayerP>(&player);
    lastTimePlayerEnter = engine::Time::GameTime();
    PlayVoiceSound();
}

void BotBase::PlayerExit(PlayerP&) {
    ChasePlayer = {};
}

void BotBase::PlayVoiceSound() {
    if (mute || !voiceSound) return;
    if (auto* audio = VornExtension::Audio::AudioManager::Reach("BotC.PlayVoiceSound"))
        audio->PlaySFX(voiceSound);
}

void BotBase::UpdateAnimator() {
    CharacterAnimatorP* animator = Model ? Model->Animator() : nullptr;
    // During an action the animator keeps the speed it was last given.
    if (!animator || animator->IsDoingAction || !AgentController) return;
    animator->SetSpeed(AgentController->SpeedPercent());
}

void BotBase::Awake() {
    AgentController =
        engine::Ref<NavmeshAgentCController>(gameObject().GetComponent<NavmeshAgentCController>());
    Model = engine::Ref<CharacterModelP>(gameObject().GetComponentInChildren<CharacterModelP>(true));
    // An area set by the author wins over the lookup.
    if (!playerTriggerArea)
        playerTriggerArea =
            engine::Ref<PlayerTriggerArea>(gameObject().GetComponentInChildren<PlayerTriggerArea>(true));
    if (PlayerTriggerArea* area = playerTriggerArea.Get()) {
        playerEntered_ = area->OnTriggerPlayerEnter.Add(this, &BotBase::PlayerEnter);
        playerLeft_ = area->OnTriggerPlayerExit.Add(this, &BotBase::PlayerExit);
    }
}

void BotBase::Start() {
    InitStateMachine();
}

void BotBase::Update() {
    // The gate is asked while a player is inside and not otherwise, so an empty volume does not
    // use up a due call.
    if (ChasePlayer && delayVoice.Call()) PlayVoiceSound();
    // States run before Calculating, so they work with what it left behind on the previous frame.
    UpdateStateMachine();
    Calculating();
    UpdateAnimator();
}

std::vector<engine::FieldProblem> BotBase::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    // The reach test is strict and a distance is at least 0, so a range of exactly 0 would fail
    // even at the bot's own position.
    if (AttackRange <= 0.f)
        problems.push_back({"AttackRange", "must be above 0 metres, or the bot can never reach the player"});
    if (!gameObject().GetComponent<NavmeshAgentCController>())
        problems.push_back({"", "a bot needs a NavmeshAgentCController (and a NavMeshAgent) on its object"});
    // Repeats the fallback of Awake, so an unset field passes as long as the lookup finds an area.
    if (!playerTriggerArea && !gameObject().GetComponentInChildren<PlayerTriggerArea>(true))
        problems.push_back({"playerTriggerArea",
                            "set it, or add a PlayerTriggerArea with a trigger collider under the bot"});
    return problems;
}

void BotBase::RegisterType() {
    engine::TypeRegistry::Component<BotBase>("BotBase")
        .Field("updateInterval", &BotBase::updateInterval)
        .Field("AttackRange", &BotBase::AttackRange)
        .Field("mute", &BotBase::mute)
        .Field("voiceSound", &BotBase::voiceSound)
        .Field("playerTriggerArea", &BotBase::playerTriggerArea);
}
