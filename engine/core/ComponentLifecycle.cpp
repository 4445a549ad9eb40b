/*
 * Walks components through their hooks by way of flags kept on each component and two lists of raw
 * pointers. Activation wakes a component and enables it; enabling queues it for Start, or lists it
 * for updates if it has already started. RunPendingStarts moves queued components into the update
 * list, which the three update passes walk in order. Components that leave either list early are
 * replaced by null, so a running pass keeps its indices until Compact closes the gaps between
 * passes.
 */
#include "engine/core/ComponentLifecycle.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
ComponentLifecycle& Current() {
    return Engine::Current().Lifecycle();
}
}  // namespace

void ComponentLifecycle::Activate(Component& c) {
    if (c.destroying_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have deactivated the object or destroyed the component.
        if (!c.gameObject().ActiveInHierarchy() || c.destroying_) return;
    }
    if (c.enabled_) Enable(c);
}

void ComponentLifecycle::Deactivate(Component& c) {
    if (c.enabledCalled_) Disable(c);
    Engine::Current().Routines().StopAll(&c);
}

// The flag is set before OnEnable, so a nested Enable returns at once and a nested Disable can be
// noticed afterwards.
void ComponentLifecycle::Enable(Component& c) {
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!c.enabledCalled_) return;  // disabled itself in OnEnable
    if (c.started_) {
        Current().List(c);
    } else {
        Current().QueueStart(c);
    }
}

void ComponentLifecycle::Disable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    Current().Unlist(c);
    c.OnDisable();
}

void ComponentLifecycle::Destroy(Component& c) {
    if (c.enabledCalled_) Disable(c);
    Engine::Current().Routines().StopAll(&c);
    c.destroying_ = true;
    ComponentLifecycle& lifecycle = Current();
    // The entry is nulled, not erased, because RunPendingStarts may be walking this vector by
    // index.
    std::replace(lifecycle.pendingStarts_.begin(), lifecycle.pendingStarts_.end(), &c,
                 static_cast<Component*>(nullptr));
    // OnDestroy only for components that were ever awoken, as their set-up ran.
    if (c.awoken_) c.OnDestroy();
}

void ComponentLifecycle::List(Component& c) {
    if (c.updateSlot_ >= 0) return;
    c.updateSlot_ = static_cast<int>(listed_.size());
    listed_.push_back(&c);
}

void ComponentLifecycle::Unlist(Component& c) {
    if (c.updateSlot_ < 0) return;
    listed_[static_cast<size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    ++holes_;
}

void ComponentLifecycle::QueueStart(Component& c) {
    if (c.pendingStart_) return;
    c.pendingStart_ = true;
    pendingStarts_.push_back(&c);
}

void ComponentLifecycle::RunPendingStarts() {
    // Starts may enable further components; those start in this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        if (!c) continue;
        c->pendingStart_ = false;
        // A component disabled while waiting is dropped here; its cleared pendingStart_ lets a
        // later Enable queue it again.
        if (!c->enabledCalled_ || c->started_) continue;
        c->started_ = true;
        c->Start();
        if (c->enabledCalled_ && !c->destroying_) List(*c);
    }
    pendingStarts_.clear();
}

template <class F>
void ComponentLifecycle::ForEachListed(F&& call) {
    // The count is taken up front, so components listed during a pass wait for the next one.
    const size_t count = listed_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = listed_[i];
        if (c) call(*c);
    }
}

void ComponentLifecycle::RunFixedUpdates() {
    ForEachListed([](Component& c) { c.FixedUpdate(); });
}

void ComponentLifecycle::RunUpdates() {
    ForEachListed([](Component& c) { c.Update(); });
}

void ComponentLifecycle::RunLateUpdates() {
    ForEachListed([](Component& c) { c.LateUpdate(); });
}

// Order is kept: [A, null, B] becomes [A, B], and B's slot changes from 2 to 1.
void ComponentLifecycle::Compact() {
    if (holes_ == 0) return;
    size_t write = 0;
    for (Component* c : listed_) {
        if (!c) continue;
        c->updateSlot_ = static_cast<int>(write);
        listed_[write++] = c;
    }
    listed_.resize(write);
    holes_ = 0;
}

}  // namespace engine
