#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldProblem.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Base of everything that lives on a scene object. The engine calls the virtual hooks below:
// Awake once when the object is first active (or at once when added to an active object), OnEnable and
// OnDisable with the object's activation and the component's own enabled flag, Start once before the
// first Update, then Update / LateUpdate every frame and FixedUpdate every physics step while enabled.
class Component : public Object {
  public:
    Component() = default;
    // A copy carries the authored fields only; it belongs to no object until added to one.
    Component(const Component& other);
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component; refused (with an error) on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Type name used in logs and by the content registry.
    virtual const char* TypeName() const { return "Component"; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Trigger contacts between this component's object and `other` (delivered between frames).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Authored values it cannot play with, asked by the content loader once every field and override of
    // the file is filled; each is reported with the file and the field, by the game and the content
    // validator alike. Empty when the content is sound.
    virtual std::vector<FieldProblem> ContentProblems() const { return {}; }

  private:
    friend class GameObject;
    friend class ComponentLifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    int updateSlot_ = -1;  // index in the engine's update list, -1 when not listed
    bool pendingStart_ = false;
};

}  // namespace engine
