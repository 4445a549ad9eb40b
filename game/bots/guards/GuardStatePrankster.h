#pragma once
#include "engine/core/Ref.h"
#include "game/bots/framework/BaseState.h"

namespace engine {
class Transform;
}
class PranksterBot;

// The prankster's round: a hop to the next guard point, a stand facing the way it faces, then on.
class GuardStatePrankster : public BaseState<PranksterBot> {
  public:
    engine::Ref<engine::Transform> guardPoint;
    bool isReachGuardPoint = false;
    float timeReach = 0.f;  // game seconds

    void Enter() override;
    void HandleLogic() override;

  private:
    void PickNextGuardPoint();
};
