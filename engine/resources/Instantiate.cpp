/*
 * Turns the inactive copy made by HierarchyCopier into a live one: each function finishes its
 * changes first and then sets the original's own active flag on the root, which is the step that
 * may wake components.
 */
#include "engine/resources/Instantiate.h"

#include "engine/resources/internal/HierarchyCopier.h"

namespace engine {

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    GameObject* copy = HierarchyCopier::CopyInactive(original, parent, original.Name() + "(Clone)");
    copy->SetActive(original.ActiveSelf());
    return copy;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    GameObject* copy = HierarchyCopier::CopyInactive(original, parent, original.Name() + "(Clone)");
    // Must precede SetActive, or components would wake at the original's local pose.
    copy->transform().SetPositionAndRotation(position, rotation);
    copy->SetActive(original.ActiveSelf());
    return copy;
}

Component* InstantiateComponent(const Component& component, Transform* parent) {
    const GameObject& original = component.gameObject();
    HierarchyCopier::CopyMap map;
    GameObject* copy = HierarchyCopier::CopyInactive(original, parent, original.Name() + "(Clone)", &map);
    copy->SetActive(original.ActiveSelf());
    // The map is keyed by the originals' addresses, so the given component leads to its own copy.
    const auto found = map.find(&component);
    return found == map.end() ? nullptr : static_cast<Component*>(found->second);
}

}  // namespace engine
