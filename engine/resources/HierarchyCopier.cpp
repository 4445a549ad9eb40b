/*
 * Copies an object tree in two passes. CopyObject first creates the objects and components and
 * enters each original with its copy in a map; CopyInactive then copies the component fields with
 * that map at hand. The root is inactive throughout and is returned so, which leaves the
 * activation to the caller.
 */
#include "engine/resources/internal/HierarchyCopier.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {

struct CopyPair {
    const Component* original;
    Component* copy;
};

void CopyObject(const GameObject& from, GameObject& to, const GameObject& copyRoot,
                TypeRegistry::CopyMap& map, std::vector<CopyPair>& pairs) {
    const bool root = &to == &copyRoot;
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    // The root stays inactive until the caller activates it; below it, each keeps its own flag.
    if (!root) to.SetActive(from.ActiveSelf());
    const Transform& fromTransform = from.transform();
    Transform& toTransform = to.transform();
    toTransform.SetLocalPosition(fromTransform.LocalPosition());
    toTransform.SetLocalRotation(fromTransform.LocalRotation());
    toTransform.SetLocalScale(fromTransform.LocalScale());
    // Object and Transform get entries of their own, as a ref may point at either.
    map.emplace(&from, &to);
    map.emplace(&fromTransform, &toTransform);

    for (const auto& component : from.Components()) {
        // The new object has its Transform already, and its pose was copied above.
        if (component.get() == &fromTransform) continue;
        const TypeInfo* type = TypeRegistry::Of(*component);
        std::unique_ptr<Component> created = type ? type->CreateComponent() : nullptr;
        if (!created) {
            const Component& skipped = *component;
            Log::Error(fmt::format(
                "Instantiate: '{}' has a component of the unregistered type {}; the copy goes without it "
                "(register the type in its layer's type registration)",
                from.Path(), TypeRegistry::DisplayName(typeid(skipped))));
            continue;
        }
        Component* copy = to.AddComponent(std::move(created));
        map.emplace(component.get(), copy);
        pairs.push_back({component.get(), copy});
    }
    // A snapshot, and the copy itself left out: an object may be copied under itself.
    const std::vector<Transform*> children = fromTransform.Children();
    // When A is copied under itself, the new root is already among A's children here; without the
    // test below the copy would be copied into itself without end.
    for (const Transform* child : children) {
        const GameObject& original = child->gameObject();
        if (&original == &copyRoot) continue;
        CopyObject(original, *GameObject::Create(original.Name(), &toTransform), copyRoot, map, pairs);
    }
}

}  // namespace

GameObject* HierarchyCopier::CopyInactive(const GameObject& original, Transform* parent, std::string rootName,
                                          CopyMap* map) {
    GameObject* root = GameObject::Create(std::move(rootName), parent);
    // Comes before CopyObject adds components, so they do not wake with unfilled fields.
    root->SetActive(false);
    CopyMap local;
    // A caller's map outlives the call and can be searched for copies; otherwise a local one
    // serves the field pass.
    CopyMap& copies = map ? *map : local;
    std::vector<CopyPair> pairs;
    CopyObject(original, *root, *root, copies, pairs);
    // Fields last: refs may point at any object or component of the copy.
    for (const CopyPair& pair : pairs)
        TypeRegistry::CopyFields(*pair.original, *pair.copy, &copies);
    return root;
}

}  // namespace engine
