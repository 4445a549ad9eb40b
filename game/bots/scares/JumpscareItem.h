#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Collider;
class GameObject;
class Transform;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}

// A scare on a trigger volume: the first time the player walks in, a light snaps on with a sound and a
// jolt, and pooled objects appear under a spawn point. It runs once until re-armed by Revive().
class JumpscareItem : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "JumpscareItem"; }

    // Off until the scare; on while it has run.
    engine::Ref<engine::GameObject> lightObj;
    // Parent of the spawned objects.
    engine::Ref<engine::Transform> pointSpawn;
    // Templates spawned from the pool, one copy each.
    std::vector<engine::Ref<VornExtension::RecylableObject>> recylableObjects;
    // The scare has run.
    bool checkTrigger = false;
    std::shared_ptr<engine::AudioClip> audio;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Re-arms the scare and puts the light out; objects already spawned stay.
    void Revive();

    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void Scare();
};
