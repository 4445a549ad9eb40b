#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "game/bots/framework/BotC.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}

// A walking bomb: it waits at its post until the player comes into its zone, then runs at the player with
// its fuse burning and blows up on reaching them, or harmlessly when the fuse runs out. It stays gone until
// the player is next revived; then every bomber stands idle again, back at its post once it has run.
class BomberBot : public BotC<BomberBot> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BomberBot"; }

    // Where it stands and comes back to.
    engine::Ref<engine::Transform> waitPoint;
    engine::Ref<VornExtension::RecylableObject> exploreEffect;
    // Where the explosion effect is spawned.
    engine::Ref<engine::Transform> explodePoint;
    std::shared_ptr<engine::AudioClip> explosionSound;
    // Game seconds of the fuse, from the start of the run.
    float TimeExplode = 4.f;
    // Shown while the fuse burns (sparks and hiss); optional.
    engine::Ref<engine::GameObject> fuseSpark;

    // The effect at explodePoint, the bomber's own object off, the sound.
    void Explode();
    // Back on, warped to waitPoint (only once its agent is active) and idle.
    void Revive();
    void ShowFuse(bool burning);

    void InitStateMachine() override;
    void Calculating() override {}
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Subscription revived;
};
