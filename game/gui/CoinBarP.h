#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class GetPointBar;

// The coin counter: shows the balance on every change and flies a coin icon to itself for each coin earned.
class CoinBarP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CoinBarP"; }

    engine::Ref<engine::Text> coinText;
    engine::Ref<GetPointBar> getPoint;
    // Where the flying coins start.
    engine::Ref<engine::Transform> getCoinPosition;

    void UpdateValue(int value);
    void OnGetCoin(int quantity);

    void Start() override;

  private:
    engine::Subscription coinChanged;
    engine::Subscription coinGot;
};
