#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/bots/framework/BaseState.h"

class EyeMonsterBot;
class PlayerP;

// The eye awake: it runs one glare cycle after another while the player stays in its volume, and closes
// when a cycle ends with the player gone. A cycle: the warning fade of the field of view, the deadly zone
// for the length of the attack, the fade-out and a short rest.
class OpenStateEye : public BaseState<EyeMonsterBot> {
  public:
    // The player captured on opening; the laser aims at them.
    engine::Ref<PlayerP> chasePlayer;
    // A cycle is running.
    bool DoingColor = false;
    // The wait for the captured player's death while the zone is deadly.
    engine::RoutineHandle waitDeath;

    void Enter() override;
    void HandleLogic() override;

  private:
    void StartCycle();
    // The warning is over: the zone turns deadly and the attack plays.
    void Strike();
    // The attack's event (or the end of its lock, should the event not come): the zone is harmless again.
    void EndStrike(int cycle);
    engine::Routine WaitForDeath();

    // The running fade or rest of the cycle.
    engine::Tween step;
    // Numbers the cycles, so that a late call of an earlier attack cannot end a later one.
    int cycleNumber = 0;
    bool striking = false;
};
