#pragma once
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "sdk/ads/AdInfo.h"

namespace API::LogEvent {

// Forwards every paid ad impression to the attribution SDK, which it starts once the ads are initialised.
// The app token comes from the attribution settings and is never logged.
class AdjustLogger : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "AdjustLogger"; }

    void Start() override;

    void OnAdInitialized();
    void OnApplovinAdsRevenuePaid(const sdk::AdInfo& adInfo);

  private:
    engine::Subscription revenuePaid_;
    engine::Subscription adsInitialized_;
};

}  // namespace API::LogEvent
