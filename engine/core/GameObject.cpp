/*
 * Builds, finds, switches and destroys scene objects, keeping three links in step: the parent's
 * child list, the scene's root list and each object's scene pointer. Create links an object first
 * and only then works out its active state. UpdateActiveInHierarchy carries that state down the
 * tree and passes each component to ComponentLifecycle, as AddComponent does for a late arrival on
 * an active object. Destroy only queues with the engine, while DestroyNow tears down the whole
 * subtree and frees it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    // Marked as awoken by hand, because the transform never goes through ComponentLifecycle here:
    // activation and teardown both skip it.
    transform->awoken_ = true;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* object = new GameObject(std::move(name));
    if (parent) {
        // A child takes its parent's scene and is listed only in children_; the scene's root list
        // holds parentless objects.
        object->scene_ = parent->gameObject().scene_;
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
    } else {
        object->scene_ = &Engine::Current().Scenes().ActiveScene();
        object->scene_->AddRoot(object);
    }
    // activeInHierarchy_ starts false, so this call switches the new object on, unless its parent
    // is inactive.
    object->UpdateActiveInHierarchy();
    return object;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    Engine::Current().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component) return;
    ENGINE_ASSERT(dynamic_cast<Transform*>(component) == nullptr,
                  "a Transform is destroyed on its own; destroy its GameObject instead");
    Engine::Current().QueueDestroy(component);
}

void GameObject::DestroyNow(GameObject* object) {
    if (!object) return;
    // Children first, so each sees its parent still in place during OnDestroy.
    while (!object->transform_->children_.empty())
        DestroyNow(&object->transform_->children_.back()->gameObject());
    // Set before the components go, so Find and FindWithTag pass over an object that is half taken
    // down.
    object->destroying_ = true;
    // Components go in reverse order of adding. The transform is left out and stays usable in
    // their hooks; it is freed with the object.
    for (auto it = object->components_.rbegin(); it != object->components_.rend(); ++it)
        if ((*it).get() != object->transform_) ComponentLifecycle::Destroy(**it);
    object->transform_->DetachFromParent();
    if (object->scene_ && !object->transform_->parent_) object->scene_->RemoveRoot(object);
    delete object;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots are listed by a scene, so the whole tree moves even when a child is passed in.
    GameObject* root = &object->transform_->Root()->gameObject();
    Scene& persistent = Engine::Current().Scenes().PersistentScene();
    // Already moved: adding it again would list the root twice.
    if (root->scene_ == &persistent) return;
    if (root->scene_) root->scene_->RemoveRoot(root);
    persistent.AddRoot(root);
    root->SetScene(&persistent);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Current().Scenes().ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.RootObjects()) {
            // This return leaves only the current scene's callback. Later scenes are still
            // offered, and this check turns them away at their first root, so the first match
            // stands.
            if (found) return;
            root->VisitHierarchy(false, [&](const GameObject& o) {
                if (o.name_ == name && !o.destroying_) found = const_cast<GameObject*>(&o);
                // Returning false ends the walk at the first match.
                return found == nullptr;
            });
        }
    });
    return found;
}

// Searches like Find, in scene order and then depth first, but compares the tag. Objects that
// never had a tag set match "Untagged".
GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Current().Scenes().ForEachScene([&](Scene& scene) {
        for (GameObject* root : scene.RootObjects()) {
            if (found) return;
            root->VisitHierarchy(false, [&](const GameObject& o) {
                if (o.tag_ == tag && !o.destroying_) found = const_cast<GameObject*>(&o);
                return found == nullptr;
            });
        }
    });
    return found;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31; kept " +
                   std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    // Compares the object's own flag, which can be true while an inactive ancestor keeps the
    // object off.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy();
}

std::string GameObject::Path() const {
    std::string path = name_;
    // Walks upwards and puts each ancestor in front, so a Leaf under Child under Root grows from
    // "Leaf" to "Child/Leaf" to "Root/Child/Leaf".
    for (const GameObject* o = ParentObject(); o; o = o->ParentObject())
        path = o->name_ + "/" + path;
    return path;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    ENGINE_ASSERT(component && !component->gameObject_,
                  "AddComponent is given no component, or one that belongs to an object already");
    Component* raw = component.get();
    // The owner is set before activation, so the component's first hooks can already reach their
    // object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // On an inactive object the component just waits; UpdateActiveInHierarchy activates it when
    // the object is switched on.
    if (activeInHierarchy_ && !destroying_) ComponentLifecycle::Activate(*raw);
    return raw;
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->Parent();
    return parent ? &parent->gameObject() : nullptr;
}

void GameObject::UpdateActiveInHierarchy() {
    const GameObject* parent = ParentObject();
    // The parent's flag already sums up all its ancestors, so one level is enough to look at.
    const bool active = activeSelf_ && (!parent || parent->activeInHierarchy_);
    // With no change here, nothing below can change either, so the subtree is not walked and no
    // hook runs twice.
    if (active == activeInHierarchy_) return;
    // Stored before any hook runs, so hooks and the children's own updates read the new state.
    activeInHierarchy_ = active;
    // Index loops: hooks may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_ != active) return;  // a hook flipped the object back and handled it
        Component& c = *components_[i];
        if (&c == transform_) continue;
        if (active) {
            ComponentLifecycle::Activate(c);
        } else {
            ComponentLifecycle::Deactivate(c);
        }
    }
    for (size_t i = 0; i < transform_->children_.size(); ++i) {
        if (activeInHierarchy_ != active) return;
        transform_->children_[i]->gameObject().UpdateActiveInHierarchy();
    }
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (Transform* child : transform_->children_)
        child->gameObject().SetScene(scene);
}

}  // namespace engine
