#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}

// An object others break (the monster's door): it vanishes with a pooled effect and a sound, or silently
// when it was broken already before the scene started. It does not come back.
class BreakableObject : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BreakableObject"; }

    // Spawned from the pool at effectPoint; none when unset.
    engine::Ref<VornExtension::RecylableObject> effect;
    std::shared_ptr<engine::AudioClip> breakSound;
    // Where the effect appears; the object itself when unset.
    engine::Ref<engine::Transform> effectPoint;

    // Shatters: the object switches off, the effect appears and the sound plays.
    void Break();
    // Switches the object off, nothing else.
    void SetBreak();
};
