#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/Assert.h"
#include "game/bots/framework/BaseState.h"

// The name of a class as the compiler spells it, known at compile time (no allocation, no demangling).
template <class S>
constexpr std::string_view StateTypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "S = ";
    constexpr size_t start = signature.find(marker) + marker.size();
    constexpr size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

// A bot's behaviour as a set of cached states, one instance per state class, keyed by the class's name.
// It starts in a state that does nothing, so the first ChangeState leaves a no-op state. Changing to the
// running state leaves and enters it again (and makes it its own PrevState): callers rely on that to
// restart a state.
template <class T>
class StateMachine {
  public:
    StateMachine(T& owner, int handleLogicInterval)
        : owner_(&owner),
          idlePrev_(std::make_unique<BaseState<T>>()),
          idleCurrent_(std::make_unique<BaseState<T>>()),
          handleLogicInterval(handleLogicInterval) {
        idlePrev_->Init(*this);
        idleCurrent_->Init(*this);
        prevState_ = idlePrev_.get();
        currentState_ = idleCurrent_.get();
        currentState_->Enter();
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Leaves the current state and enters the cached instance of S.
    template <class S>
    void ChangeState() {
        CurrentStateName = StateTypeName<S>();
        currentState_->Exit();
        S& next = GetState<S>();
        prevState_ = currentState_;
        currentState_ = &next;
        currentState_->Enter();
    }

    // The cached instance of S, created (Init, then OnCreated) on first use.
    template <class S>
    S& GetState() {
        static_assert(std::is_base_of_v<BaseState<T>, S>, "a state of this machine derives BaseState<T>");
        constexpr std::string_view name = StateTypeName<S>();
        auto found = states.find(name);
        if (found == states.end()) {
            auto created = std::make_unique<S>();
            S& state = *created;
            states.emplace(name, std::move(created));
            state.Init(*this);
            state.OnCreated();
            return state;
        }
        return static_cast<S&>(*found->second);
    }

    // Leaves the current state and enters the previous one, which becomes current; PrevState stays.
    void BackToPrevState() {
        currentState_->Exit();
        prevState_->Enter();
        currentState_ = prevState_;
    }

    // The machine's own throttled tick: FrameUpdate every call, HandleLogic once every
    // handleLogicInterval + 1 calls.
    void FrameUpdate() {
        currentState_->FrameUpdate();
        if (frameCount >= handleLogicInterval) {
            currentState_->HandleLogic();
            frameCount = 0;
        } else {
            ++frameCount;
        }
    }

    BaseState<T>& CurrentState() const { return *currentState_; }
    BaseState<T>& PrevState() const { return *prevState_; }
    T& Owner() const { return *owner_; }
    // Whether the running state is the cached instance of S.
    template <class S>
    bool IsInState() const {
        auto found = states.find(StateTypeName<S>());
        return found != states.end() && found->second.get() == currentState_;
    }

    // The type name of the state last changed to (diagnostics only).
    std::string_view CurrentStateName;

  private:
    T* owner_;
    std::map<std::string_view, std::unique_ptr<BaseState<T>>, std::less<>> states;
    std::unique_ptr<BaseState<T>> idlePrev_;
    std::unique_ptr<BaseState<T>> idleCurrent_;
    BaseState<T>* prevState_ = nullptr;
    BaseState<T>* currentState_ = nullptr;

  public:
    int handleLogicInterval;
    // Calls of FrameUpdate since the last logic tick.
    int frameCount = 0;
};

template <class T>
T& BaseState<T>::Owner() const {
    ENGINE_ASSERT(stateMachine != nullptr, "a state was asked for its owner before its machine set it up");
    return stateMachine->Owner();
}
