#pragma once
#include "engine/core/Component.h"

namespace engine {

// Clips what lies below its object to its rectangle: nothing outside is drawn, and touches outside it
// reach nothing below it (a scroll list's viewport).
class RectMask2D final : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RectMask2D"; }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
