#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/StaticReset.h"
#include "engine/core/Subscription.h"

namespace engine {

// A multicast callback raised synchronously in subscription order. Add returns the Subscription that owns
// the callback: the callback stays until that subscription is destroyed or reset, or the event is cleared.
// Subscribing or unsubscribing while it is being raised is safe: removed callbacks are skipped, added ones
// wait for the next raise.
template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // The callbacks belong to the subscriptions that added them, not to a copy of the event.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Add(Callback callback) {
        if (!callbacks_) callbacks_ = std::make_shared<Callbacks>();
        return Subscription(callbacks_, callbacks_->Push(std::move(callback)));
    }

    // Binds a member function of `target`; keep the subscription in `target`, so it cannot outlive it.
    template <class T, class Method>
    Subscription Add(T* target, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        return Add([target, method](Args... args) { (target->*method)(args...); });
    }

    void Invoke(Args... args) {
        if (callbacks_) callbacks_->Invoke(args...);
    }

    void operator()(Args... args) { Invoke(args...); }

    bool Empty() const { return Count() == 0; }
    size_t Count() const { return callbacks_ ? callbacks_->Count() : 0; }

    // Drops every callback; their subscriptions then have nothing left to remove.
    void Clear() {
        if (callbacks_) callbacks_->Clear();
    }

  private:
    // Shared with the subscriptions through weak references, so they can tell when the event is gone.
    class Callbacks final : public SubscriptionSource {
      public:
        std::uint64_t Push(Callback callback) {
            entries_.push_back(Entry{std::move(callback), ++lastId_, true});
            return lastId_;
        }

        void Unsubscribe(std::uint64_t id) override {
            // Entries are kept in the order of their ids.
            const auto found =
                std::lower_bound(entries_.begin(), entries_.end(), id,
                                 [](const Entry& entry, std::uint64_t key) { return entry.id < key; });
            if (found == entries_.end() || found->id != id || !found->alive) return;
            found->alive = false;
            ++dead_;
            if (raising_ == 0) Compact();
        }

        void Invoke(Args... args) {
            ++raising_;
            const size_t count = entries_.size();
            for (size_t i = 0; i < count; ++i) {
                if (!entries_[i].alive) continue;
                entries_[i].callback(args...);
            }
            if (--raising_ == 0 && dead_ > 0) Compact();
        }

        size_t Count() const { return entries_.size() - dead_; }

        void Clear() {
            if (raising_ > 0) {
                for (auto& entry : entries_) {
                    if (entry.alive) ++dead_;
                    entry.alive = false;
                }
            } else {
                entries_.clear();
                dead_ = 0;
            }
        }

      private:
        struct Entry {
            Callback callback;
            std::uint64_t id;
            bool alive;
        };

        void Compact() {
            std::erase_if(entries_, [](const Entry& entry) { return !entry.alive; });
            dead_ = 0;
        }

        // A deque, so a callback added while raising never moves the callback that is running.
        std::deque<Entry> entries_;
        size_t dead_ = 0;
        int raising_ = 0;
        // Never reused, so a subscription left from before a Clear cannot remove a newer callback.
        std::uint64_t lastId_ = 0;
    };

    std::shared_ptr<Callbacks> callbacks_;
};

// An Event meant to be a static member: it is cleared whenever an engine instance shuts down.
template <class... Args>
class StaticEvent : public Event<Args...> {
  public:
    StaticEvent() {
        StaticReset::Register([this] { this->Clear(); });
    }
};

}  // namespace engine
