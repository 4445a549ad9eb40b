#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

// A scare on a trigger volume: the first time the player walks in, a model rushes from where it waits to
// its end point with a sound and a jolt, and vanishes there. It runs once until re-armed by Revive().
class JumpScareModel : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "JumpScareModel"; }

    // Game seconds of the rush.
    float timeMove = 0.6f;
    // Shown when the scare starts (props thrown over, a flash).
    std::vector<engine::Ref<engine::GameObject>> recylableObjects;
    engine::Ref<engine::Transform> Model;
    // Where the model waits, and where it rushes to.
    engine::Ref<engine::Transform> WaitMove;
    engine::Ref<engine::Transform> PointMove;
    std::shared_ptr<engine::AudioClip> audio;
    // The scare has run.
    bool checkTrigger = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Re-arms the scare: the model stands visible at its waiting point again.
    void Revive();

    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void Scare();

    engine::Tween rush;
};
