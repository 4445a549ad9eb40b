/*
 * Takes the prankster round its points with one unmarked leap per point and a timed stand after
 * each. The chase condition is tested before anything else, even during a hop.
 */
#include "game/bots/guards/GuardStatePrankster.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bots/guards/ChaseStatePrankster.h"
#include "game/bots/guards/PranksterBot.h"

void GuardStatePrankster::Enter() {
    PickNextGuardPoint();
}

void GuardStatePrankster::PickNextGuardPoint() {
    isReachGuardPoint = false;
    engine::Transform* point = Owner().GetNextGuardPoint();
    guardPoint = engine::Ref<engine::Transform>(point);
    // One leap covers the whole distance, as it touches down on the target itself; no agent
    // destination is set.
    if (point)
        Owner().JumpParabola(PranksterBot::GuardLeapHeight, PranksterBot::GuardLeapDuration,
                             point->Position());
}

void GuardStatePrankster::HandleLogic() {
    PranksterBot& bot = Owner();
    if (bot.NeedChasePlayer()) {
        stateMachine->ChangeState<ChaseStatePrankster>();
        return;
    }
    const engine::Transform* point = guardPoint.Get();
    if (!point) return;
    if (isReachGuardPoint) {
        if (engine::Time::GameTime() > timeReach + bot.TimeChangeGuardPoint)
            PickNextGuardPoint();
        else
            bot.Rotate(point->Rotation());
    } else if (glm::distance(bot.transform().Position(), point->Position()) < 1.f) {
        // The distance test can already pass late in the descent, so the wait may begin shortly
        // before touchdown.
        isReachGuardPoint = true;
        timeReach = engine::Time::GameTime();
    }
}
