#pragma once
#include <deque>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace VornExtension {

// Helpers over transforms and lists of them. Searches look through inactive objects too.
class TransformExtension {
  public:
    static void SetPositionX(engine::Transform& t, float v);
    static void SetPositionY(engine::Transform& t, float v);
    static void SetPositionZ(engine::Transform& t, float v);
    static void SetLocalPositionX(engine::Transform& t, float v);
    static void SetLocalPositionY(engine::Transform& t, float v);
    static void SetLocalPositionZ(engine::Transform& t, float v);
    static void SetLocalScaleX(engine::Transform& t, float v);
    static void SetLocalScaleY(engine::Transform& t, float v);
    static void SetLocalScaleZ(engine::Transform& t, float v);
    static void SetEulerAngleX(engine::Transform& t, float v);
    static void SetEulerAngleY(engine::Transform& t, float v);
    static void SetEulerAngleZ(engine::Transform& t, float v);
    static void SetLocalEulerAngleX(engine::Transform& t, float v);
    static void SetLocalEulerAngleY(engine::Transform& t, float v);
    static void SetLocalEulerAngleZ(engine::Transform& t, float v);

    // The direct children, in order.
    static std::deque<engine::Transform*> ChildsQueue(const engine::Transform& t);
    static std::vector<engine::Transform*> ChildsList(const engine::Transform& t);

    // The first descendant (children first, then grandchildren, ...) whose name equals / contains, or whose
    // tag matches; null when none does.
    static engine::Transform* FindObjectByName(const engine::Transform& t, std::string_view name);
    static engine::Transform* FindObjectByNameContain(const engine::Transform& t, std::string_view part);
    static engine::Transform* FindObjectWithTag(const engine::Transform& t, std::string_view tag);

    // Every matching descendant, depth first (each child before its own descendants).
    static std::vector<engine::GameObject*> FindObjectsByName(const engine::Transform& t,
                                                              std::string_view name);
    static std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& t,
                                                                     std::string_view part);
    // Names containing any of the parts.
    static std::vector<engine::GameObject*> FindObjectsByNameContain(const engine::Transform& t,
                                                                     const std::vector<std::string>& parts);
    static std::vector<engine::GameObject*> FindObjectsWithTag(const engine::Transform& t,
                                                               std::string_view tag);
    static std::vector<engine::Transform*> FindTransformsWithTag(const engine::Transform& t,
                                                                 std::string_view tag);

    // Squared distance from the transform's position to `target` <= range².
    static bool IsInRange(const engine::Transform& t, const engine::Vector3& target, float range);

    // Those whose distance to p is strictly greater than d. Missing entries are skipped.
    static std::vector<engine::Transform*> OutRange(const std::vector<engine::Transform*>& transforms,
                                                    const engine::Vector3& p, float d);
    // Those with min < distance to p < max.
    static std::vector<engine::Transform*> InRange(const std::vector<engine::Transform*>& transforms,
                                                   const engine::Vector3& p, float min, float max);

    // The upright rotation facing the target (the height difference is ignored). A target straight above or
    // below gives no heading, so the transform's own rotation comes back.
    static engine::Quaternion GetCharacterLookRotation(const engine::Transform& t,
                                                       const engine::Vector3& target);
    static engine::Quaternion GetCharacterLookRotation(const engine::Transform& t,
                                                       const engine::Transform& target);
    static void CharacterLook(engine::Transform& t, const engine::Vector3& target);
    static void CharacterLook(engine::Transform& t, const engine::Transform& target);

    // Length of the navigation-mesh path (over all areas) from the transform's position to `destination`:
    // the sum of the distances between its corners; 0 when there is no path.
    static float TotalNavmeshPathMagnitude(const engine::Transform& t, const engine::Vector3& destination);

    // The transform of a transform, component, scene object, or ref to one of them; null for a missing one.
    template <class E>
    static engine::Transform* TransformOf(const E& element) {
        const auto* object = Raw(element);
        return object ? &object->transform() : nullptr;
    }

    // Positions of the transforms (or components, scene objects), skipping missing entries.
    template <class R>
    static std::vector<engine::Vector3> ToVectors(const R& transforms) {
        std::vector<engine::Vector3> positions;
        for (const auto& element : transforms)
            if (const engine::Transform* t = TransformOf(element)) positions.push_back(t->Position());
        return positions;
    }

    // Transforms of the scene objects, skipping missing ones.
    static std::vector<engine::Transform*> ToTransforms(const std::vector<engine::GameObject*>& objects);
    // Transforms of the components, computed as the sequence is walked.
    template <std::ranges::viewable_range R>
    requires(!std::is_same_v<std::remove_cvref_t<std::ranges::range_value_t<R>>,
                             engine::GameObject*>) static auto ToTransforms(R&& components) {
        return std::views::all(std::forward<R>(components)) |
               std::views::transform([](const auto& component) { return TransformOf(component); });
    }

    // The element closest to / furthest from `target` (Euclidean distance); the first of equals. Missing
    // entries are skipped; an empty sequence gives the empty element.
    template <class R>
    static auto Nearest(const R& sequence, const engine::Vector3& target) {
        return Best(sequence, target, [](float distance, float best) { return distance < best; });
    }
    template <class R>
    static auto Furthest(const R& sequence, const engine::Vector3& target) {
        return Best(sequence, target, [](float distance, float best) { return distance > best; });
    }

  private:
    template <class T>
    static T* Raw(T* pointer) {
        return pointer;
    }
    template <class T>
    static T* Raw(const engine::Ref<T>& ref) {
        return ref.Get();
    }

    template <class R, class Better>
    static auto Best(const R& sequence, const engine::Vector3& target, Better better) {
        using Element = std::remove_cvref_t<std::ranges::range_value_t<R>>;
        Element best{};
        float bestDistance = 0.f;
        bool found = false;
        for (const auto& element : sequence) {
            const engine::Transform* t = TransformOf(element);
            if (!t) continue;
            const float distance = glm::distance(t->Position(), target);
            if (!found || better(distance, bestDistance)) {
                best = element;
                bestDistance = distance;
                found = true;
            }
        }
        return best;
    }
};

}  // namespace VornExtension
