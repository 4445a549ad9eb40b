#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}
class PlayerP;

// The catching part of a planter's seed, on a child of the seed with a trigger collider. A seed that
// touches a free, unshielded player swallows them: they hang inside it as it rises, and die when it has
// carried them for CarrySeconds.
class BulletPlant : public engine::Component {
  public:
    static void RegisterType();

    // Where the caught player hangs below the seed's centre, in the seed's axes.
    static constexpr engine::Vector3 CarryOffset{0.f, -1.327f, 0.f};
    // Metres per second up, along the player's up axis, once the player is inside.
    static constexpr float RiseSpeed = 3.f;
    // Real seconds between the catch and the death.
    static constexpr float CarrySeconds = 2.1f;

    const char* TypeName() const override { return "BulletPlant"; }

    // Spawned at the seed when it catches the player, under VFXPre.
    engine::Ref<VornExtension::RecylableObject> exploreEffect;
    engine::Ref<engine::GameObject> VFXPre;
    // The seed's body, on the parent; found when the component starts.
    engine::Ref<engine::Rigidbody> _rigidbody;

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    // After the physics step: the player into the seed, the seed rising, the effect, the death to come.
    void Catch(PlayerP& player);
};
