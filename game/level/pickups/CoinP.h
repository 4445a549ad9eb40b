#pragma once
#include <memory>

#include "extension/RecylableObject.h"

namespace engine {
class AudioClip;
class Collider;
}  // namespace engine

// A coin along the way: touched by the player, it vanishes with its sound and adds its value to the coin
// balance.
class CoinP : public VornExtension::RecylableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CoinP"; }

    // Coins added to the balance.
    int rewardValue = 1;
    std::shared_ptr<engine::AudioClip> collectSound;

    void OnTriggerEnter(engine::Collider& other) override;
};
