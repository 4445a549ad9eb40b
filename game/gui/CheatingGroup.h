#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
}

// The testers' shortcuts, shown only in the ad manager's ad-free test mode: the map button opens the room
// map.
class CheatingGroup : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CheatingGroup"; }

    engine::Ref<engine::Button> mapButton;

    void Start() override;

  private:
    engine::Subscription mapClick_;
};
