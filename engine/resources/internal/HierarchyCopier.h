#pragma once
// Internal to the content loader: the copy behind Instantiate and prefab instances.
#include <string>
#include <unordered_map>

namespace engine {

class GameObject;
class Object;
class Transform;

class HierarchyCopier {
  public:
    // Originals (objects and components) to their copies.
    using CopyMap = std::unordered_map<const Object*, Object*>;

    // Copies `original` with its children and registered components (their registered fields, with refs
    // into the original pointed at the copy) under `parent` (null: the active scene's top level). The
    // copy's root is named `rootName` and left inactive, so nothing is awoken: the caller activates it.
    // `map`, when given, receives what was copied to what.
    static GameObject* CopyInactive(const GameObject& original, Transform* parent, std::string rootName,
                                    CopyMap* map = nullptr);
};

}  // namespace engine
