#pragma once
#include "extension/animation/BaseGraphicAnim.h"

namespace VornExtension::Animation {

// A screen animation between two authored end states of configuration type T. The concrete kinds
// register delayPlay and the two states themselves.
template <class T>
class GraphicAnim : public BaseGraphicAnim {
  public:
    // Seconds of real time before it starts (scales only).
    float delayPlay = 0.f;
    T visibleConfigs;
    T hiddenConfigs;

    const T& GetConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? visibleConfigs : hiddenConfigs;
    }
    const T& GetOpositeConfigs(GraphicState state) const {
        return state == GraphicState::Visible ? hiddenConfigs : visibleConfigs;
    }

    void SetState(GraphicState state) override { ApplyConfigs(GetConfigs(state)); }

  protected:
    // Shows this end state at once.
    virtual void ApplyConfigs(const T& configs) = 0;
};

}  // namespace VornExtension::Animation
