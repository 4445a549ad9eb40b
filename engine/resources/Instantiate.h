#pragma once
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// Copies an object with its children and their registered components (authored fields only, as a
// prefab instance gets them); components of unregistered types are reported and left out. Refs that
// point inside the original point inside the copy; refs to anything else are kept. The copy is created
// active or not as the original is, under `parent` (or at the top of the active scene), with the
// original's local pose, named as the original plus "(Clone)", and its components are awoken only once
// the whole copy exists.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// The same, placed at a world position and rotation before anything is awoken.
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Copies the component's object and returns the copy of the component; null when the component's
// type is not registered (it was left out of the copy).
Component* InstantiateComponent(const Component& component, Transform* parent = nullptr);

template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Component, T>,
                  "Instantiate copies objects, or an object through one of its components");
    return dynamic_cast<T*>(InstantiateComponent(component, parent));
}

}  // namespace engine
