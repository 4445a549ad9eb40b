#pragma once
#include "engine/core/Component.h"

namespace VornExtension::Animation {

// Base of the endless decorative motions. It plays by itself when it starts (autoPlay), or each time it
// is enabled (startInEnable) instead; nothing stops it but Stop. Kinds that override Start or OnEnable
// call these.
class LoopingAnim : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "LoopingAnim"; }

    bool autoPlay = true;
    // Play on every enable (the first included) rather than once at start.
    bool startInEnable = false;

    virtual void Play() = 0;
    virtual void Stop() = 0;

    void Start() override;
    void OnEnable() override;
};

}  // namespace VornExtension::Animation
