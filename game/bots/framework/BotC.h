#pragma once
#include <memory>

#include "game/bots/framework/BaseState.h"
#include "game/bots/framework/BotBase.h"
#include "game/bots/framework/StateMachine.h"

// The generic bot, T being the deriving bot itself. A bot supplies InitStateMachine (build the machine
// with CreateStateMachine, set its agent up, change to its first state), its states and Calculating.
// Its content type registers `.Base<BotBase>()` for the shared fields. Every frame, in this order: the
// voice while the player is near, the current state's HandleLogic and then FrameUpdate, Calculating, the
// model's move blend; every physics step the current state's PhysicsUpdate.
template <class T>
class BotC : public BotBase {
  public:
    // Built when the bot starts; none before.
    std::unique_ptr<StateMachine<T>> stateMachine;

    void UpdateStateMachine() override {
        if (!stateMachine) return;
        stateMachine->CurrentState().HandleLogic();
        stateMachine->CurrentState().FrameUpdate();
    }

    void FixedUpdate() override {
        if (stateMachine) stateMachine->CurrentState().PhysicsUpdate();
    }

  protected:
    StateMachine<T>& CreateStateMachine() {
        stateMachine = std::make_unique<StateMachine<T>>(static_cast<T&>(*this), updateInterval);
        return *stateMachine;
    }
};
