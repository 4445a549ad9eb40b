#pragma once
#include <cstdint>
#include <memory>

namespace engine {

template <class... Args>
class Event;

// The side of an event that its subscriptions reach back to.
class SubscriptionSource {
  public:
    // Removes the callback `id` names; an id that is no longer there is ignored.
    virtual void Unsubscribe(std::uint64_t id) = 0;

  protected:
    ~SubscriptionSource() = default;
};

// Owns one callback added to an Event: destroying or resetting it removes the callback. It sees its event
// through a weak reference, so it is harmless once the event was cleared (static events are cleared at
// every engine shutdown) or destroyed. Move-only, so exactly one owner removes the callback; a default
// one holds nothing. Discarding one would remove its callback at once, hence [[nodiscard]].
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    // Removes the callback now (if its event still has it) and holds nothing from then on.
    void Reset();

  private:
    template <class... Args>
    friend class Event;

    Subscription(std::weak_ptr<SubscriptionSource> source, std::uint64_t id);

    std::weak_ptr<SubscriptionSource> source_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
