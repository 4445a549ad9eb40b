#pragma once
#include <string>

#include "engine/core/Component.h"

namespace VornExtension {

// Base of every poolable object: knows its pool key, returns itself to PoolObjects, and can return itself
// after a lifetime. In use it is active and unqueued; in its pool it is inactive, queued and a child of the
// pool. Derived kinds override OnSpawn (calling the base) and OnRecyle.
class RecylableObject : public engine::Component {
  public:
    static void RegisterType();

    RecylableObject() = default;
    // A copy takes the authored fields; it starts out of any pool.
    RecylableObject(const RecylableObject& other);

    const char* TypeName() const override { return "RecylableObject"; }

    // The pool key: poolName, or the object's name while that is empty (templates).
    const std::string& PoolName() const;
    void SetPoolName(std::string name) { poolName = std::move(name); }
    bool IsInPool() const { return isInPool_; }

    // Each hand-out; starts a fresh auto-recycle timer when isAutoRecyle.
    virtual void OnSpawn();
    // After the object went back into its pool.
    virtual void OnRecyle() {}
    // Back into its pool; a second return is ignored.
    void Recyle();
    // Deactivation cancels the pending automatic return, so a reused object never inherits an old timer.
    void OnDisable() override;

    bool isAutoRecyle = false;
    float timeAutoRecyle = 0.f;  // game seconds
    std::string poolName;

  private:
    friend class PoolObjects;

    bool isInPool_ = false;
    // The pending automatic return, which the pool's lifetime list checks every frame (no routine per
    // hand-out): due at game time recyleAt_, on a frame after recyleFrom_.
    bool autoRecyleArmed_ = false;
    bool inLifetimeList_ = false;
    double recyleAt_ = 0.;
    long long recyleFrom_ = 0;
};

}  // namespace VornExtension
