#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace VornExtension {

// Lists of components (or any engine objects) compared by identity: two entries are the same when they are
// the same object. A missing (null) entry is never the same as anything.
class ComponentExtension {
  public:
    template <class T>
    static bool SameID(const T* a, const T* b) {
        return a != nullptr && a == b;
    }

    template <class R, class T>
    static bool ContainComponent(const R& sequence, const T* item) {
        for (const auto* entry : sequence)
            if (SameID<T>(entry, item)) return true;
        return false;
    }

    // Appends unless already there; true when it was appended.
    template <class T>
    static bool AddUniqueComponent(std::vector<T*>& list, T* item) {
        if (ContainComponent(list, item)) return false;
        list.push_back(item);
        return true;
    }

    template <class T>
    static T* FindComponent(const std::vector<T*>& list, const T* item) {
        const auto found =
            std::find_if(list.begin(), list.end(), [item](const T* e) { return SameID(e, item); });
        return found == list.end() ? nullptr : *found;
    }

    // Removes every entry that is that object / has that instance id.
    template <class T>
    static void RemoveComponent(std::vector<T*>& list, const T* item) {
        std::erase_if(list, [item](const T* e) { return SameID(e, item); });
    }
    template <class T>
    static void RemoveComponent(std::vector<T*>& list, int instanceID) {
        std::erase_if(list, [instanceID](const T* e) { return e && e->GetInstanceID() == instanceID; });
    }

    // Removes and returns the first entry that is `item`, which must be in the list.
    template <class T>
    static T* PopComponent(std::vector<T*>& list, const T* item) {
        const auto found =
            std::find_if(list.begin(), list.end(), [item](const T* e) { return SameID(e, item); });
        ENGINE_ASSERT(found != list.end(), "PopComponent: the item is not in the list");
        T* popped = *found;
        list.erase(found);
        return popped;
    }

    // Transforms of the components, skipping missing ones.
    template <class T>
    static std::vector<engine::Transform*> ToTransforms(const std::vector<T*>& list) {
        std::vector<engine::Transform*> transforms;
        transforms.reserve(list.size());
        for (const T* component : list)
            if (component) transforms.push_back(&component->transform());
        return transforms;
    }

    // The first entry is the candidate; a later one replaces it when `predicate(its squared distance to
    // position, the candidate's)` holds. Missing entries are skipped; null when there is none.
    template <class T, class Predicate>
    static T* GetBestByDistance(const std::vector<T*>& list, const engine::Vector3& position,
                                Predicate predicate) {
        T* best = nullptr;
        float bestDistance = 0.f;
        for (T* component : list) {
            if (!component) continue;
            const engine::Vector3 d = component->transform().Position() - position;
            const float distance = glm::dot(d, d);
            if (!best || predicate(distance, bestDistance)) {
                best = component;
                bestDistance = distance;
            }
        }
        return best;
    }
    template <class T>
    static T* GetNearest(const std::vector<T*>& list, const engine::Vector3& position) {
        return GetBestByDistance(list, position, [](float distance, float best) { return distance < best; });
    }
    template <class T>
    static T* GetFurthest(const std::vector<T*>& list, const engine::Vector3& position) {
        return GetBestByDistance(list, position, [](float distance, float best) { return distance > best; });
    }
};

}  // namespace VornExtension
