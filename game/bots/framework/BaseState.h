#pragma once

template <class T>
class StateMachine;

// One behaviour of a bot of class T: the machine creates one instance per state class on first use and
// keeps it as long as the bot, so a state's fields survive between visits unless Enter resets them.
// Every hook does nothing by default; the bots override Enter and HandleLogic.
template <class T>
class BaseState {
  public:
    virtual ~BaseState() = default;

    // Called once by the machine that owns the state, before OnCreated.
    void Init(StateMachine<T>& machine) { stateMachine = &machine; }
    // The bot of the owning machine (defined in StateMachine.h).
    T& Owner() const;

    virtual void OnCreated() {}
    virtual void Enter() {}
    virtual void HandleLogic() {}
    virtual void FrameUpdate() {}
    virtual void PhysicsUpdate() {}
    virtual void Exit() {}

  protected:
    StateMachine<T>* stateMachine = nullptr;
};

#include "game/bots/framework/StateMachine.h"
