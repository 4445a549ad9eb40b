#include "engine/core/Subscription.h"

#include <utility>

namespace engine {

Subscription::Subscription(std::weak_ptr<SubscriptionSource> source, std::uint64_t id)
    : source_(std::move(source)), id_(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : source_(std::move(other.source_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        source_ = std::move(other.source_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

void Subscription::Reset() {
    // Emptied before the event is reached: removing a callback may destroy what it captured, which may
    // hold this subscription's owner.
    const std::shared_ptr<SubscriptionSource> source = source_.lock();
    source_.reset();
    const std::uint64_t id = std::exchange(id_, 0);
    if (source) source->Unsubscribe(id);
}

}  // namespace engine
