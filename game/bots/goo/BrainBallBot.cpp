#include "game/bots/goo/BrainBallBot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/player/PlayerP.h"

void BrainBallBot::OnEnable() {
    // From the first enabling on, so that a ball authored hidden still comes back with the revivals.
    if (subscribed) return;
    revived = PlayerP::OnRevive.Add(this, &BrainBallBot::Revive);
    subscribed = true;
}

void BrainBallBot::OnDestroy() {
    vanish.Kill();
}

void BrainBallBot::OnPlayerEnter(PlayerP& player) {
    Explode(player);
    PlayerP::OnTrigger.Invoke();
}

void BrainBallBot::Explode(PlayerP& character) {
    if (exploreEffect) {
        // Contacts arrive inside the physics step: the effect joins the scene once the frame is over.
        engine::Engine::Current().Post([effect = exploreEffect, at = transform().Position()] {
            if (const VornExtension::RecylableObject* source = effect.Get())
                VornExtension::PoolObjects::Ins()->Spawn(*source, at);
        });
    }
    character.AddEnvForce(constForce * -character.transform().Forward() * engine::Time::DeltaTime());
    if (removePlayerGravity) character.RemoveGravity();
    vanish.Kill();
    vanish = engine::Tweens::DelayedCall(
                 VanishDelay, [this] { gameObject().SetActive(false); }, true)
                 .SetTarget(this);
}

void BrainBallBot::Revive() {
    // A revival inside the vanishing delay keeps the ball: the pending vanishing belongs to the old life.
    vanish.Kill();
    gameObject().SetActive(true);
}

std::vector<engine::FieldProblem> BrainBallBot::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (constForce < 0.f)
        problems.push_back(
            {"constForce", "it is below 0 and would pull the player in; give a push of 0 or more"});
    return problems;
}

void BrainBallBot::RegisterType() {
    engine::TypeRegistry::Component<BrainBallBot>("BrainBallBot")
        .Base<PlayerTrigger>()
        .Field("exploreEffect", &BrainBallBot::exploreEffect)
        .Field("constForce", &BrainBallBot::constForce)
        .Field("removePlayerGravity", &BrainBallBot::removePlayerGravity);
}
