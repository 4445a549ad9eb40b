#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticReset.h"

namespace VornExtension {

// A library service that makes itself on first use: Ins() creates the object "[Vorn Extension] <TypeName>"
// holding the one T and keeps it across world loads. T names itself through TypeName(), as every registered
// component does. A T placed in a scene by hand does not register.
template <class T>
class AutoInstantiateSingletonVorn : public engine::Component {
  public:
    static T* Ins() {
        if (T* existing = Slot()->Get()) return existing;
        auto component = std::make_unique<T>();
        T* created = component.get();
        ENGINE_ASSERT(std::string_view(created->TypeName()) != "Component",
                      "an auto-instantiated singleton does not override TypeName, which names its object");
        // Registered before it wakes, so its own Awake may reach Ins() without making a second one.
        *Slot() = engine::Ref<T>(created);
        engine::GameObject* object =
            engine::GameObject::Create("[Vorn Extension] " + std::string(created->TypeName()));
        engine::GameObject::DontDestroyOnLoad(object);
        object->AddComponent(std::move(component));
        return created;
    }

    void OnDestroy() override {
        if (Slot()->Get() == this) Slot()->Reset();
    }

  protected:
    // A hook for subclasses; the base never calls it.
    virtual void SetUp() {}

  private:
    static engine::Static<engine::Ref<T>>& Slot() {
        static engine::Static<engine::Ref<T>> slot;
        return slot;
    }
};

}  // namespace VornExtension
