#pragma once
#include <functional>

namespace engine {

// Every static that holds game or engine state registers a reset here, so an engine instance that
// shuts down leaves nothing behind for the next one (tests run many engines in one process).
class StaticReset {
  public:
    // Registers a reset that runs at every engine shutdown. Meant for objects of static storage duration.
    static void Register(std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
};

// A static value that returns to its initial value when the engine shuts down.
template <class T>
class Static {
  public:
    explicit Static(T initial = T{}) : initial_(initial), value_(initial) {
        StaticReset::Register([this] { value_ = initial_; });
    }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    Static& operator=(const T& value) {
        value_ = value;
        return *this;
    }
    operator const T&() const { return value_; }

  private:
    T initial_;
    T value_;
};

}  // namespace engine
