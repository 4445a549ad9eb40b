#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Component;

// Drives the component hooks: who gets Start, Update, LateUpdate and FixedUpdate, in a stable order
// (the order in which components became enabled).
class ComponentLifecycle {
  public:
    // The component's object became active in the hierarchy (or it was added to an active object).
    static void Activate(Component& component);
    // The component's object is no longer active in the hierarchy.
    static void Deactivate(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    // Disables and runs OnDestroy; the caller frees the component.
    static void Destroy(Component& component);

    void RunPendingStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    // Closes the holes left by components that left the update list.
    void Compact();
    size_t ListedCount() const { return listed_.size() - holes_; }

  private:
    void List(Component& component);
    void Unlist(Component& component);
    void QueueStart(Component& component);
    template <class F>
    void ForEachListed(F&& call);

    std::vector<Component*> listed_;
    std::vector<Component*> pendingStarts_;
    size_t holes_ = 0;
};

}  // namespace engine
