#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/tween/Tween.h"
#include "game/player/movement/IGroundObject.h"

namespace engine {
class AudioClip;
class Renderer;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}

// A glass pane that gives way: the first landing fades it out, then it breaks into shards and the player
// falls through; it is whole again a while later, and at once when the player is revived. The pane's
// collider sits on the renderer's object, so switching that object off removes the floor.
class GlassP : public engine::Component, public IGroundObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GlassP"; }

    engine::Ref<engine::Renderer> _renderer;
    // Shards spawned from the pool at the pane's position when it breaks.
    engine::Ref<VornExtension::RecylableObject> brokenGlass;
    // Game seconds from the landing to the break.
    float timeFade = 0.3f;
    // Real seconds from the break to the restore.
    float timeRegen = 0.3f;
    std::shared_ptr<engine::AudioClip> breakSound;
    // The material's colour property that fades and is restored.
    std::string shaderColorName = "_Color";

    // Fading or broken: landings do nothing meanwhile.
    bool isBroken = false;
    // The pending restore after a break.
    engine::Tween regenTween;

    // Whole again: shown, opaque, ready for the next landing.
    void Restore();

    void OnPlayerLanded(PlayerP& player) override;
    bool IsSkipPlayerLanded(PlayerP&) override { return false; }

    void Start() override;
    void OnDestroy() override;

    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void Break();

    engine::Tween fadeTween;
    engine::Subscription revived;
};
