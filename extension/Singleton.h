#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"

namespace VornExtension {

// A scene manager reached statically: class DataManagerP : public VornExtension::Singleton<DataManagerP>.
// The component registers itself when it is created, replacing any earlier instance, so the copy made by a
// scene reload wins; a destroyed instance clears the slot only while it still holds it, so the order of
// destruction and creation never loses the new one. Subclasses that override Awake or OnDestroy call these.
template <class T>
class Singleton : public engine::Component {
  public:
    // The registered instance; nullptr before one is created or once it is destroyed.
    static T* Ins() { return Slot()->Get(); }

    void Awake() override {
        *Slot() = engine::Ref<T>(static_cast<T*>(this));
        SetUp();
    }

    void OnDestroy() override {
        if (Slot()->Get() == this) Slot()->Reset();
    }

  protected:
    // Runs right after registration; the manager's own set-up goes here.
    virtual void SetUp() {}

  private:
    // One slot per concrete T, emptied when the engine shuts down.
    static engine::Static<engine::Ref<T>>& Slot() {
        static engine::Static<engine::Ref<T>> slot;
        return slot;
    }
};

}  // namespace VornExtension
