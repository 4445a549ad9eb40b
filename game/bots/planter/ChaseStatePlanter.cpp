/*
 * Runs the planter's awake state: a shot timer first, then a reach test on calls that do not
 * shoot. The freeze test looks at the session's player, while the reach test and the kill use the
 * player taken in Enter.
 */
#include "game/bots/planter/ChaseStatePlanter.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/planter/PlanterBot.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

void ChaseStatePlanter::Enter() {
    PlanterBot& planter = Owner();
    chasePlayer = planter.ChasePlayer;
    if (planter.AgentController) planter.AgentController->Active(true);
    // Starting the timer here makes the first shot wait a full timeExplode.
    timeStart = engine::Time::GameTime();
}

void ChaseStatePlanter::HandleLogic() {
    PlanterBot& planter = Owner();
    PlayerP* player = chasePlayer.Get();
    // The running game's player; the one it noticed where no session runs.
    const GameplayManagerP* session = GameplayManagerP::Ins();
    const PlayerP* running = session && session->Player() ? session->Player() : player;
    // A frozen player (caught by a seed or another bot) is not shot at again.
    if (!running || !running->IsActivated()) return;
    const float now = engine::Time::GameTime();
    // Entered at 10 with timeExplode 3, it shoots on the first call after 13. The timer restarts
    // from that call, so late calls do not add up to a burst.
    if (now > timeStart + planter.timeExplode) {
        timeStart = now;
        if (CharacterAnimatorP* animator = planter.Model ? planter.Model->Animator() : nullptr)
            animator->Action(ActionType::Attack, [bot = engine::Ref<PlanterBot>(&planter)] {
                // The seed leaves when the attack action calls back, and the bot may be gone by
                // then.
                if (bot) bot->Shoot();
            });
        return;
    }
    if (player && planter.IsInAttackRange(player->transform().Position())) player->Die(true);
}
