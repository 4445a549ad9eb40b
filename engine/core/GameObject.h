#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;
class Transform;

// A scene object: a name, a tag, a layer (0..31), an active flag, a Transform and components.
// Objects belong to a scene; roots are listed by their scene, children by their parent.
class GameObject final : public Object {
  public:
    // Creates an active object in the active scene, or under `parent` (and in its scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Destroys an object (with its children) or a component at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroys at once, with OnDisable/OnDestroy; for the engine itself (scene unloads, shutdown).
    static void DestroyNow(GameObject* object);
    // Keeps the object's root alive across world loads.
    static void DontDestroyOnLoad(GameObject* object);
    // First active object with this name in any loaded scene.
    static GameObject* Find(std::string_view name);
    // First active object with this tag.
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy was called; the object goes away at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    Transform& transform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }
    // Object path from the root: "Root/Child/Leaf".
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponent(std::move(component));
        return raw;
    }
    // Takes ownership; runs Awake/OnEnable at once when the object is active.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroying_) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroying_) found.push_back(typed);
        return found;
    }
    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& o) {
            for (T* c : o.GetComponents<T>())
                found.push_back(c);
            return true;
        });
        return found;
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->ParentObject())
            if (T* c = o->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class ComponentLifecycle;
    friend class Engine;

    explicit GameObject(std::string name);
    GameObject* ParentObject() const;
    // Visits this object and its descendants depth first until `visit` returns false.
    template <class F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const;
    void UpdateActiveInHierarchy();
    void SetScene(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {
template <class F>
bool GameObject::VisitHierarchy(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (Transform* child : transform_->Children())
        if (!child->gameObject().VisitHierarchy(includeInactive, visit)) return false;
    return true;
}
}  // namespace engine
