#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

// Turns the touching trigger pairs of each physics step into enter (new pair), stay (lasting pair) and
// exit (ended pair) calls on every enabled component of both objects, each given the other collider.
// Exits go out before enters, enters before stays; a new pair gets its enter in its first step and
// stays from the next.
// Pairs are keyed by the colliders' instance ids and kept in sorted vectors that are reused, so a step
// allocates nothing once they have grown. Callbacks may disable, deactivate or destroy anything: a
// collider that leaves the world ends its pairs at once (exit to the side still there, after the enter
// being delivered, if any), and calls still queued for it are dropped.
class TriggerDispatcher {
  public:
    void Begin() { touching_.clear(); }
    void Touch(Collider& a, Collider& b);
    void Dispatch();
    // The collider leaves the world (disabled, deactivated, destroyed): its pairs end now, with exit
    // calls unless `deliver` is false (a collider torn down without being disabled first).
    void Forget(Collider& collider, bool deliver = true);
    // Drops every pair without callbacks (the world shuts down).
    void Clear();

  private:
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
    };
    struct Event {
        Kind kind;
        bool done;
        Pair pair;
    };

    static void Deliver(Kind kind, Collider& self, Collider& other);
    void DeliverBoth(Kind kind, const Pair& pair);
    bool IsActive(uint64_t key) const;

    std::vector<Pair> active_;
    std::vector<Pair> touching_;
    std::vector<Event> events_;
    bool dispatching_ = false;
    // The pair whose enter or stay is being delivered, and whether a callback ended it meanwhile.
    bool delivering_ = false;
    uint64_t deliveringKey_ = 0;
    bool deliveringEnded_ = false;
};

}  // namespace engine
