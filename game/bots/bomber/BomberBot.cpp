/*
 * Carries out what the bomber's states decide. BomberIdle waits for a player, BomberChaseState
 * runs and calls Explode, and Explode switches the whole object off. The PlayerP::OnRevive event
 * then leads to Revive, which puts the machine back in BomberIdle.
 */
#include "game/bots/bomber/BomberBot.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "extension/audio/AudioManager.h"
#include "game/bots/bomber/BomberChaseState.h"
#include "game/bots/bomber/BomberIdle.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/player/PlayerP.h"

void BomberBot::InitStateMachine() {
    CreateStateMachine().ChangeState<BomberIdle>();
    // Kept while the bomber is away: an exploded bomber only comes back through the player's revival.
    revived = PlayerP::OnRevive.Add(this, &BomberBot::Revive);
}

void BomberBot::Explode() {
    // The effect gets a position and no parent, so it doesn't hang on the object that is switched
    // off next.
    if (exploreEffect && explodePoint)
        VornExtension::PoolObjects::Ins()->Spawn(*exploreEffect, explodePoint->Position());
    gameObject().SetActive(false);
    if (explosionSound)
        if (auto* audio = VornExtension::Audio::AudioManager::Reach("BomberBot.Explode"))
            audio->PlaySFX(explosionSound);
}

// Runs at every revival, also for a bomber that never blew up: a run in progress is cut short and
// ends at the post too.
void BomberBot::Revive() {
    gameObject().SetActive(true);
    if (AgentController && waitPoint) AgentController->SetPosition(*waitPoint);
    // Entering BomberIdle also hides the fuse, which Explode leaves switched on.
    if (stateMachine) stateMachine->ChangeState<BomberIdle>();
}

void BomberBot::ShowFuse(bool burning) {
    if (fuseSpark) fuseSpark->SetActive(burning);
}

std::vector<engine::FieldProblem> BomberBot::ContentProblems() const {
    std::vector<engine::FieldProblem> problems = BotBase::ContentProblems();
    if (!waitPoint) problems.push_back({"waitPoint", "it is empty: set the marker the bomber comes back to"});
    if (TimeExplode <= 0.f)
        problems.push_back(
            {"TimeExplode", "must be above 0 seconds, or the bomber blows up as it starts to run"});
    return problems;
}

void BomberBot::RegisterType() {
    engine::TypeRegistry::Component<BomberBot>("BomberBot")
        .Base<BotBase>()
        .Field("waitPoint", &BomberBot::waitPoint)
        .Field("exploreEffect", &BomberBot::exploreEffect)
        .Field("explodePoint", &BomberBot::explodePoint)
        .Field("explosionSound", &BomberBot::explosionSound)
        .Field("TimeExplode", &BomberBot::TimeExplode)
        .Field("fuseSpark", &BomberBot::fuseSpark);
}
