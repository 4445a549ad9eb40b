#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/player/movement/IGroundObject.h"

namespace engine {
class AudioClip;
class Collider;
}  // namespace engine
class TransformToggler;

// A trapdoor: a moment after the player steps on it, its collider goes and its two leaves swing open;
// a second after that they close again. Every frame on the closed door schedules one open step and its
// close step, so the door ends closed a second after the last open step; the sound plays once per
// opening. A revive closes it at once.
class GreateTrap : public engine::Component, public IGroundObject {
  public:
    static void RegisterType();

    // Real seconds from a landing report to its open step.
    static constexpr float OpenDelay = 0.2f;
    // Real seconds from an open step to its close step.
    static constexpr float CloseDelay = 1.f;

    const char* TypeName() const override { return "GreateTrap"; }

    // The two leaves of the door.
    engine::Ref<TransformToggler> greatetrapL;
    engine::Ref<TransformToggler> greatetrapR;
    // The collider on the same object, looked up when the door starts.
    engine::Ref<engine::Collider> _collider;
    // Open: the sound has played for this opening.
    bool checkOpen = false;
    std::shared_ptr<engine::AudioClip> soundDoor;

    void OnPlayerLanded(PlayerP& player) override;
    bool IsSkipPlayerLanded(PlayerP&) override { return false; }

    // Closed at once, with its collider back.
    void Revive();

    void Start() override;
    void OnDestroy() override;

  private:
    void OpenStep();
    void CloseStep();
    // Both leaves, those that are set.
    template <class F>
    void ForEachLeaf(F&& act);

    engine::Subscription revived;
};
