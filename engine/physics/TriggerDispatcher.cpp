#include "engine/physics/internal/TriggerDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

uint64_t KeyOf(const Collider& a, const Collider& b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a.GetInstanceID())) << 32) |
           static_cast<uint32_t>(b.GetInstanceID());
}

}  // namespace

void TriggerDispatcher::Touch(Collider& a, Collider& b) {
    if (a.GetInstanceID() < b.GetInstanceID()) {
        touching_.push_back({KeyOf(a, b), &a, &b});
    } else {
        touching_.push_back({KeyOf(b, a), &b, &a});
    }
}

void TriggerDispatcher::Dispatch() {
    std::sort(touching_.begin(), touching_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    touching_.erase(std::unique(touching_.begin(), touching_.end(),
                                [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                    touching_.end());

    // Both lists are sorted by key: one merge tells new, lasting and ended pairs apart.
    events_.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < active_.size() || j < touching_.size()) {
        if (j == touching_.size() || (i < active_.size() && active_[i].key < touching_[j].key)) {
            events_.push_back({Kind::Exit, false, active_[i++]});
        } else if (i == active_.size() || touching_[j].key < active_[i].key) {
            events_.push_back({Kind::Enter, false, touching_[j++]});
        } else {
            events_.push_back({Kind::Stay, false, touching_[j++]});
            ++i;
        }
    }
    active_.swap(touching_);
    touching_.clear();

    // Exits first, so an object that moved from one volume to another leaves before it arrives.
    dispatching_ = true;
    for (Kind pass : {Kind::Exit, Kind::Enter, Kind::Stay}) {
        for (size_t e = 0; e < events_.size(); ++e) {
            if (events_[e].done || events_[e].kind != pass) continue;
            events_[e].done = true;
            const Pair pair = events_[e].pair;
            if (pass != Kind::Exit && !IsActive(pair.key)) continue;
            DeliverBoth(pass, pair);
        }
    }
    dispatching_ = false;
    events_.clear();
}

void TriggerDispatcher::Forget(Collider& collider, bool deliver) {
    const auto involves = [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; };
    // Search again after every callback: a callback may end further pairs.
    for (auto it = std::find_if(active_.begin(), active_.end(), involves); it != active_.end();
         it = std::find_if(active_.begin(), active_.end(), involves)) {
        const Pair pair = *it;
        active_.erase(it);
        if (delivering_ && pair.key == deliveringKey_) {
            // Its enter or stay is going out right now: the exit follows once both sides have it.
            deliveringEnded_ = deliver;
            continue;
        }
        bool entered = true;
        if (dispatching_) {
            for (Event& event : events_) {
                if (!event.done && event.kind == Kind::Enter && event.pair.key == pair.key) {
                    event.done = true;
                    entered = false;
                }
            }
        }
        if (entered && deliver) DeliverBoth(Kind::Exit, pair);
    }
    if (!dispatching_) return;
    // Calls still queued in this step: stays are void now; exits of pairs that ended this step go out now.
    for (size_t e = 0; e < events_.size(); ++e) {
        if (events_[e].done || !involves(events_[e].pair)) continue;
        events_[e].done = true;
        if (deliver && events_[e].kind == Kind::Exit) DeliverBoth(Kind::Exit, events_[e].pair);
    }
}

void TriggerDispatcher::Clear() {
    active_.clear();
    touching_.clear();
    for (Event& event : events_)
        event.done = true;
}

bool TriggerDispatcher::IsActive(uint64_t key) const {
    const auto it = std::lower_bound(active_.begin(), active_.end(), key,
                                     [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != active_.end() && it->key == key;
}

void TriggerDispatcher::DeliverBoth(Kind kind, const Pair& pair) {
    if (kind == Kind::Exit) {
        Deliver(kind, *pair.a, *pair.b);
        Deliver(kind, *pair.b, *pair.a);
        return;
    }
    // Both sides hear an enter or a stay even when a callback on the first side ends the pair; the
    // exit then follows.
    const bool outerDelivering = delivering_;
    const uint64_t outerKey = deliveringKey_;
    const bool outerEnded = deliveringEnded_;
    delivering_ = true;
    deliveringKey_ = pair.key;
    deliveringEnded_ = false;
    Deliver(kind, *pair.a, *pair.b);
    Deliver(kind, *pair.b, *pair.a);
    const bool ended = deliveringEnded_;
    delivering_ = outerDelivering;
    deliveringKey_ = outerKey;
    deliveringEnded_ = outerEnded;
    if (ended) DeliverBoth(Kind::Exit, pair);
}

void TriggerDispatcher::Deliver(Kind kind, Collider& self, Collider& other) {
    GameObject& object = self.gameObject();
    if (object.IsDestroying() || !object.ActiveInHierarchy()) return;
    // By index: a callback may add components to the object.
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.IsActiveAndEnabled()) continue;
        switch (kind) {
            case Kind::Enter:
                component.OnTriggerEnter(other);
                break;
            case Kind::Stay:
                component.OnTriggerStay(other);
                break;
            case Kind::Exit:
                component.OnTriggerExit(other);
                break;
        }
        // The callback may have taken its own object away.
        if (object.IsDestroying() || !object.ActiveInHierarchy()) return;
    }
}

}  // namespace engine
