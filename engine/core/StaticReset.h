#pragma once
#include <concepts>
#include <functional>
#include <memory>

namespace engine {

// Every static that holds game or engine state is reset when an engine instance shuts down, so the next
// instance starts clean (tests run many engines in one process). Resets run in the reverse order of
// creation, as destructors do: a static whose reset needs another one makes that one first, when it is
// made itself (the content catalogue touches the type registry as it is made, and drops its assets through
// it when it goes).
class StaticReset {
  public:
    class Entry {
      public:
        virtual void Reset() = 0;

      protected:
        ~Entry() = default;
    };

    // Runs `reset` at every engine shutdown, for an object that lives as long as the program and empties
    // itself (StaticEvent). It keeps its place among the statics made before and after it.
    static void Register(std::function<void()> reset);
    // A static of the run as it is made, and as it goes (Static does both).
    static void Add(Entry& entry);
    static void Remove(Entry& entry);
    // Resets what was made since the last shutdown, last made first. A static made while this runs (a
    // reset reaching one that was reset already) is new: it keeps its initial state into the next run.
    static void ResetAll();
};

// A static the engine run owns: its value is made on first use, from the arguments given here (copied
// each time), and destroyed when the engine shuts down, so the next run makes it afresh. The value may be
// of a type that cannot be copied (a unique_ptr, a file stream); after the first use, reaching it costs a
// test of a pointer. Meant for objects of static storage duration, made on the main thread.
template <class T>
class Static final : StaticReset::Entry {
  public:
    Static() requires std::default_initializable<T> : make_([] { return std::make_unique<T>(); }) {}
    template <class... Args>
    explicit Static(Args... initial) requires std::constructible_from<T, const Args&...>
        : make_([... initial = std::move(initial)] { return std::make_unique<T>(initial...); }) {}
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;
    ~Static() {
        if (value_) StaticReset::Remove(*this);
    }

    T& operator*() { return value_ ? *value_ : Make(); }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    Static& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

  private:
    T& Make() {
        value_ = make_();
        StaticReset::Add(*this);
        return *value_;
    }
    void Reset() override {
        // Emptied before the old value goes, so whatever its destructor reaches here is a fresh value.
        const std::unique_ptr<T> old = std::move(value_);
    }

    std::unique_ptr<T> value_;
    std::function<std::unique_ptr<T>()> make_;
};

}  // namespace engine
