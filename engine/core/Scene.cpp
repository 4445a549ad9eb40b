/*
 * Tracks a scene's root objects without creating them, and destroys them with the scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() {
    DestroyAllNow();
}

void Scene::AddRoot(GameObject* object) {
    roots_.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
    std::erase(roots_, object);
}

void Scene::DestroyAllNow() {
    // DestroyNow must lead to RemoveRoot for this root, or the loop never ends.
    while (!roots_.empty()) {
        GameObject* root = roots_.back();
        GameObject::DestroyNow(root);
    }
}

}  // namespace engine
