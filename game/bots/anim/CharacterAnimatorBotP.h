#pragma once
#include <functional>

#include "game/player/presentation/CharacterAnimatorP.h"

// The bot models' animator: the character animator without the eased movement blend. SetSpeed only keeps
// the target; "MoveSpeed" changes through Idle() or the animation itself, so a bot's gait follows what
// its states set. Bots also hold an action for as long as their state needs (ActionBot).
class CharacterAnimatorBotP : public CharacterAnimatorP {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CharacterAnimatorBotP"; }

    // "MoveSpeed" 0 at once.
    void Idle();
    // Action with a lock of `timeDuration` game seconds instead of actionTime[type]; dropped while an
    // action runs. `callback` runs at the clip's "Action" event, `finish` after the lock.
    void ActionBot(float timeDuration, ActionType type, std::function<void()> callback,
                   std::function<void()> finish = {});

    // No per-frame blend: the bot's states drive "MoveSpeed".
    void Update() override {}
};
