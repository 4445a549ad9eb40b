/*
 * Steers the goo on each logic tick: towards PlayerPosition while ChasePlayer is set, otherwise
 * towards waitPoint. Reach of the player leads to GooBot::Catch, reach of the bed to IdleStateGoo.
 */
#include "game/bots/goo/ChaseStateGoo.h"

#include "engine/core/Transform.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/goo/GooBot.h"
#include "game/bots/goo/IdleStateGoo.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"

void ChaseStateGoo::HandleLogic() {
    GooBot& goo = Owner();
    const CharacterAnimatorP* animator = goo.Model ? goo.Model->Animator() : nullptr;
    // Catch starts an attack action; waiting it out keeps the next tick from catching the same
    // player again.
    if (animator && animator->IsDoingAction) return;
    NavmeshAgentCController* agent = goo.AgentController.Get();
    if (PlayerP* player = goo.ChasePlayer.Get()) {
        // The goo keeps its last destination here; it does not turn home while the player is still
        // inside.
        if (!player->IsAlive() || player->IsInvincible()) return;
        if (agent) agent->SetDestination(goo.PlayerPosition);
        if (goo.IsPlayerInAttackRange()) goo.Catch();
        return;
    }
    const engine::Transform* bed = goo.waitPoint.Get();
    if (!bed) return;
    if (agent) agent->SetDestination(bed->Position());
    if (glm::distance(goo.transform().Position(), bed->Position()) < GooBot::SleepDistance) {
        stateMachine->ChangeState<IdleStateGoo>();
        goo.Sleep(true);
    }
}
