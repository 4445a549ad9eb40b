#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/items/InteractableObject.h"

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class Item;
class TMPCountdown;

// A spot where the player plants the bomb it carries (RequireItem): after the fuse the bomb blows `main`
// (a wall) away, and kills the player if it stands within killRange of the spot.
class BombPlan : public InteractableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BombPlan"; }

    // The number over the planted bomb.
    engine::Ref<TMPCountdown> countDown;
    // Fuse, in game seconds.
    float timeCountdown = 3.f;
    std::shared_ptr<engine::AudioClip> explosionSound;
    // What the explosion destroys.
    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::ParticleSystem> explosionEffect;
    // Metres from the spot within which the player dies.
    float killRange = 2.f;
    // Where the planted bomb sits.
    engine::Ref<engine::Transform> itemParent;
    // The hint shown until the bomb is planted.
    engine::Ref<engine::GameObject> guide;

    std::vector<engine::FieldProblem> ContentProblems() const override;

  protected:
    void BeInteract(PlayerP& player) override;
    void Init(bool startState) override;

  private:
    void Explode();
    void ShowCountdown(bool shown);

    engine::Ref<PlayerP> planter;
    engine::Ref<Item> plantedBomb;
    // The fuse when there is no countdown to show it.
    engine::Tween fuse;
};
