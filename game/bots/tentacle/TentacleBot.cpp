/*
 * Sets up the tentacle bot: starts its state machine in idle, reports settings it cannot work with
 * and registers its fields. From there the idle and chase states hand over to each other,
 * depending on ChasePlayer.
 */
#include "game/bots/tentacle/TentacleBot.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/RecylableObject.h"
#include "game/bots/tentacle/IdleStateTentacle.h"

void TentacleBot::InitStateMachine() {
    // The agent stays off until the first chase.
    CreateStateMachine().ChangeState<IdleStateTentacle>();
}

std::vector<engine::FieldProblem> TentacleBot::ContentProblems() const {
    std::vector<engine::FieldProblem> problems = BotBase::ContentProblems();
    // Equal values pass: a timeExplode of 2.5 makes each wait 2.5 s, while 2 would put the upper
    // end of the draw below the lower one.
    if (timeExplode < MinStrikeDelay)
        problems.push_back({"timeExplode", fmt::format("{} is below {}: the wait between strikes is drawn "
                                                       "between {} s and timeExplode",
                                                       timeExplode, MinStrikeDelay, MinStrikeDelay)});
    if (!point) problems.push_back({"point", "it is empty: set the marker where the strike's warning shows"});
    return problems;
}

void TentacleBot::RegisterType() {
    engine::TypeRegistry::Component<TentacleBot>("TentacleBot")
        .Base<BotBase>()
        .Field("startVFX", &TentacleBot::startVFX)
        .Field("point", &TentacleBot::point)
        .Field("timeExplode", &TentacleBot::timeExplode);
}
