#pragma once
#include "engine/core/Ref.h"
#include "game/bots/framework/BaseState.h"

namespace engine {
class Transform;
}
class PoliceBot;

// The guard's patrol: to the next guard point, a stand facing the way the point faces, then on.
class GuardState : public BaseState<PoliceBot> {
  public:
    engine::Ref<engine::Transform> guardPoint;
    bool isReachGuardPoint = false;
    float timeReach = 0.f;  // game seconds

    void Enter() override;
    void HandleLogic() override;

  private:
    void PickNextGuardPoint();
};
