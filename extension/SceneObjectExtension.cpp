/*
 * Activates objects in turn, as a routine that pauses between them.
 */
#include "extension/SceneObjectExtension.h"

namespace VornExtension {

// The list is taken by value, so it lives on in the routine across its waits.
engine::Routine SceneObjectExtension::ShowOneByOne(std::vector<engine::Ref<engine::Component>> components,
                                                   float time) {
    for (const auto& component : components) {
        if (!component) continue;
        component->gameObject().SetActive(true);
        co_await engine::WaitForSeconds{time};
    }
}

}  // namespace VornExtension
