/*
 * Starts the planter asleep, launches its seeds and reports settings that would spoil its
 * shooting. The states decide when to shoot: the chase state passes Shoot as the callback of its
 * attack animation.
 */
#include "game/bots/planter/PlanterBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/PoolObjects.h"
#include "extension/RecylableObject.h"
#include "game/bots/planter/IdleStatePlanter.h"
#include "game/player/presentation/CharacterModelP.h"

void PlanterBot::InitStateMachine() {
    CreateStateMachine().ChangeState<IdleStatePlanter>();
}

void PlanterBot::Shoot() {
    // Without a muzzle there is neither puff nor seed; the puff and the seed are each optional
    // after that.
    if (!explorepoint) return;
    VornExtension::PoolObjects& pool = *VornExtension::PoolObjects::Ins();
    if (exploreEffect) pool.Spawn(*exploreEffect, explorepoint.Get());
    if (!bulletEffect) return;
    VornExtension::RecylableObject* seed =
        pool.Spawn(*bulletEffect, explorepoint->Position(), explorepoint->Rotation());
    if (!seed) return;
    // Velocity is set on each spawned seed, in world axes: a muzzle facing (0, 0, 1) at speed 5
    // gives (0, 0, 5).
    if (auto* body = seed->gameObject().GetComponent<engine::Rigidbody>())
        body->SetVelocity(explorepoint->Forward() * speedBullet);
}

std::vector<engine::FieldProblem> PlanterBot::ContentProblems() const {
    // The base class's problems are kept, and the planter's own are added after them.
    std::vector<engine::FieldProblem> problems = BotBase::ContentProblems();
    if (!explorepoint)
        problems.push_back({"explorepoint", "it is empty: set the muzzle the seeds leave from"});
    if (const VornExtension::RecylableObject* seed = bulletEffect.Get();
        seed && !seed->gameObject().GetComponent<engine::Rigidbody>())
        problems.push_back({"bulletEffect", "the seed has no Rigidbody on its root, so it cannot fly"});
    // At 0 the chase state's timer would run out on nearly every call, and its early return would
    // then skip the reach test.
    if (timeExplode <= 0.f) problems.push_back({"timeExplode", "must be above 0 seconds between two shots"});
    // The chase state reaches the animator through the model; without one its timer still restarts
    // but Shoot is never called.
    if (!gameObject().GetComponentInChildren<CharacterModelP>(true))
        problems.push_back(
            {"", "a planter shoots at its model's attack event: give it a CharacterModelP child"});
    return problems;
}

void PlanterBot::RegisterType() {
    engine::TypeRegistry::Component<PlanterBot>("PlanterBot")
        .Base<BotBase>()
        .Field("explorepoint", &PlanterBot::explorepoint)
        .Field("exploreEffect", &PlanterBot::exploreEffect)
        .Field("bulletEffect", &PlanterBot::bulletEffect)
        .Field("speedBullet", &PlanterBot::speedBullet)
        .Field("timeExplode", &PlanterBot::timeExplode);
}
