/*
 * Walks the object trees of the loaded scenes afresh on each call and picks the components that
 * share the template's pool name but are not marked as being in the pool.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "extension/RecylableObject.h"

// The copies of the pooled template at `prefab` handed out and not yet back, in every loaded scene.
inline std::vector<VornExtension::RecylableObject*> PooledCopiesInUse(engine::Engine& engine,
                                                                      const std::string& prefab) {
    // The path must name a prefab with the component on its root object, because both results are
    // used unchecked.
    const auto* source =
        engine::Resources::LoadPrefab(prefab)->GetComponent<VornExtension::RecylableObject>();
    std::vector<VornExtension::RecylableObject*> found;
    // The template carries the same pool name as its copies, so it is left out by address.
    engine.Scenes().ForEachScene([&](engine::Scene& scene) {
        for (engine::GameObject* root : scene.RootObjects())
            for (auto* copy : root->GetComponentsInChildren<VornExtension::RecylableObject>())
                if (copy != source && copy->PoolName() == source->PoolName() && !copy->IsInPool())
                    found.push_back(copy);
    });
    return found;
}
