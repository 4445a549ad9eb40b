#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Text;
}

namespace sdk {

class HouseAd;

// Draws a HouseAd over everything: a canvas "HouseAd" whose "clickArea" (the ad itself, over the whole
// screen, so nothing below takes touches) clicks the ad, with a title, the countdown and a
// "closeButton" that closes it. Input scripts tap "HouseAd/closeButton" or "HouseAd/clickArea".
class HouseAdView final : public engine::Component {
  public:
    static constexpr int kSortingOrder = 30000;

    const char* TypeName() const override { return "HouseAdView"; }

    // Builds the view on a new root object that survives world loads.
    static HouseAdView* Create(std::shared_ptr<HouseAd> ad);

    void Update() override;

  private:
    std::shared_ptr<HouseAd> ad_;
    engine::Ref<engine::Text> countdown_;
    engine::Subscription clicked_;
    engine::Subscription closeClicked_;
};

}  // namespace sdk
