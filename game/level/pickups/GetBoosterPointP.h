#pragma once
#include <memory>

#include "engine/core/Subscription.h"
#include "game/level/pickups/GetPointP.h"

class BoosterP;

// Offers a booster; taking it starts the booster. The point is gone once its booster starts, wherever it
// was started (a heads-up button too), until the scene is loaded again.
class GetBoosterPointP : public GetPointP {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "GetBoosterPointP"; }

    std::shared_ptr<BoosterP> booster;

    int Price() const override { return 0; }
    std::string ID() const override;
    std::string Name() const override;
    std::string Description() const override;
    std::string Avatar() const override;
    void Init() override;
    void Get() override;

    // Listener of BoosterManagerP::OnUpdateBoosterState.
    void UpdateState(BoosterP& started, bool running);
    // Creates the booster's model under the model parent.
    void ResetBooster();

  private:
    engine::Subscription boosterState;
};
