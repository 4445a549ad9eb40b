#pragma once
#include "engine/core/Component.h"

namespace VornExtension {

// Keeps the whole hierarchy it sits in (from its root) alive across world loads.
class DontDestroyTag : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "DontDestroyTag"; }
    void Awake() override;
};

}  // namespace VornExtension
