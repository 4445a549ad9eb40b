#pragma once
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Copies an object with its children and their registered components (authored fields only, as a
// prefab instance gets them). Refs that point inside the original point inside the copy. The copy is
// created active or not as the original is, under `parent` (or at the top of the active scene),
// and its components are awoken once the whole copy exists.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

// Copies the component's object and returns the copy's matching component.
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(component.gameObject(), parent);
    if (!copy) return nullptr;
    const auto& originals = component.gameObject().Components();
    for (size_t i = 0; i < originals.size() && i < copy->Components().size(); ++i)
        if (originals[i].get() == &component) return dynamic_cast<T*>(copy->Components()[i].get());
    return nullptr;
}

}  // namespace engine
