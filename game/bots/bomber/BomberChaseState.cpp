/*
 * Lights the fuse on entry, then steers at the player and checks for the end of the run at each
 * HandleLogic.
 */
#include "game/bots/bomber/BomberChaseState.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/bots/bomber/BomberBot.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/player/PlayerP.h"

void BomberChaseState::Enter() {
    BomberBot& bomber = Owner();
    chasePlayer = bomber.ChasePlayer;
    if (bomber.AgentController) bomber.AgentController->Active(true);
    timeStart = engine::Time::GameTime();
    bomber.ShowFuse(true);
}

void BomberChaseState::HandleLogic() {
    BomberBot& bomber = Owner();
    PlayerP* player = chasePlayer.Get();
    // Straight at the player, not at the mesh under them: the agent finds the nearest point itself.
    if (player && bomber.AgentController)
        bomber.AgentController->SetDestination(player->transform().Position());
    // A fuse of 4 seconds lit at game time 10 ends the run at the first check past 14. It is
    // tested before the range, so a player reached at that same check is not killed.
    if (engine::Time::GameTime() > timeStart + bomber.TimeExplode) {
        bomber.Explode();
    } else if (player && bomber.IsInAttackRange(player->transform().Position())) {
        bomber.Explode();
        player->Die(true);
    }
}
