#pragma once
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/StaticReset.h"

namespace engine {

// Identifies one subscription of an Event; 0 is never used.
using EventToken = unsigned long long;

// A multicast callback raised synchronously in subscription order. Subscribing or unsubscribing
// while it is being raised is safe: removed callbacks are skipped, added ones wait for the next raise.
template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    EventToken Add(Callback callback) { return Push(std::move(callback), nullptr, {}); }

    // Binds a member function; Remove(target, method) unbinds the same pair, like a delegate.
    template <class T, class Method>
    EventToken Add(T* target, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        return Push([target, method](Args... args) { (target->*method)(args...); }, target,
                    MethodKey(method));
    }

    void Remove(EventToken token) {
        for (auto& entry : entries_) {
            if (entry.alive && entry.token == token) {
                Kill(entry);
                return;
            }
        }
    }

    template <class T, class Method>
    void Remove(T* target, Method method) {
        const Key key = MethodKey(method);
        for (auto& entry : entries_) {
            if (entry.alive && entry.target == target && entry.method == key) {
                Kill(entry);
                return;  // one subscription per removal, as a delegate's -= does
            }
        }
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

    void operator()(Args... args) { Invoke(args...); }

    bool Empty() const { return entries_.size() == dead_; }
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
    struct Key {
        unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const Key& other) const {
            return std::memcmp(bytes, other.bytes, sizeof(bytes)) == 0;
        }
    };
    struct Entry {
        Callback callback;
        const void* target;
        Key method;
        EventToken token;
        bool alive;
    };

    template <class Method>
    static Key MethodKey(Method method) {
        static_assert(sizeof(Method) <= sizeof(Key::bytes));
        Key key;
        std::memcpy(key.bytes, &method, sizeof(Method));
        return key;
    }

    EventToken Push(Callback callback, const void* target, Key key) {
        const EventToken token = ++lastToken_;
        entries_.push_back(Entry{std::move(callback), target, key, token, true});
        return token;
    }

    void Kill(Entry& entry) {
        if (!entry.alive) return;
        entry.alive = false;
        ++dead_;
        if (raising_ == 0) Compact();
    }

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
        dead_ = 0;
    }

    std::vector<Entry> entries_;
    size_t dead_ = 0;
    int raising_ = 0;
    EventToken lastToken_ = 0;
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
