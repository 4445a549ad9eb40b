/*
 * Walks a guard round its points: take a point, come within a metre of it, wait there turning to
 * its rotation, take the next. The chase condition is tested first, so a chase can break off a
 * walk or a wait.
 */
#include "game/bots/guards/GuardState.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/guards/ChaseState.h"
#include "game/bots/guards/PoliceBot.h"

void GuardState::Enter() {
    PickNextGuardPoint();
}

void GuardState::PickNextGuardPoint() {
    isReachGuardPoint = false;
    engine::Transform* point = Owner().GetNextGuardPoint();
    guardPoint = engine::Ref<engine::Transform>(point);
    if (point) Owner().AgentController->SetDestination(point->Position());
}

void GuardState::HandleLogic() {
    PoliceBot& bot = Owner();
    if (bot.NeedChasePlayer()) {
        stateMachine->ChangeState<ChaseState>();
        return;
    }
    const engine::Transform* point = guardPoint.Get();
    // Without a point the guard only watches for a chase.
    if (!point) return;
    if (isReachGuardPoint) {
        // The patrol pace comes back only here: a guard back from a chase walks at chase speed.
        bot.AgentController->SetSpeed(bot.speedMoveGuard);
        if (engine::Time::GameTime() > timeReach + bot.TimeChangeGuardPoint)
            PickNextGuardPoint();
        else
            bot.Rotate(point->Rotation());
    } else if (glm::distance(bot.transform().Position(), point->Position()) < 1.f) {
        isReachGuardPoint = true;
        // Set once per stop: reached at 10 s with a wait of 2 s, the next point is picked after 12
        // s.
        timeReach = engine::Time::GameTime();
    }
}
