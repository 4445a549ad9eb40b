#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace VornExtension {

class SceneObjectExtension {
  public:
    // Shows or hides each component's scene object; missing entries are skipped.
    template <class R>
    static void SetActive(const R& components, bool active) {
        for (const auto& component : components)
            if (component) component->gameObject().SetActive(active);
    }

    // A routine that shows the components' objects one by one, waiting `time` seconds of game time after
    // each. Components destroyed while it waits are skipped. Start it with a component's StartRoutine.
    template <class T>
    static engine::Routine IEActive(const std::vector<T*>& components, float time) {
        std::vector<engine::Ref<engine::Component>> refs;
        refs.reserve(components.size());
        for (T* component : components)
            refs.emplace_back(component);
        return ShowOneByOne(std::move(refs), time);
    }

    // The object's T component, adding one when it has none.
    template <class T>
    static T* AddUniqueComponent(engine::GameObject& obj) {
        if (T* existing = obj.GetComponent<T>()) return existing;
        return obj.AddComponent<T>();
    }

  private:
    static engine::Routine ShowOneByOne(std::vector<engine::Ref<engine::Component>> components, float time);
};

}  // namespace VornExtension
