#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "sdk/ads/BannerPosition.h"

namespace engine {
class Image;
}

namespace sdk {

// A house banner strip at its position (across the whole width when centred): a canvas "HouseBanner" whose
// "bannerButton" clicks the banner. Shown and hidden by activating its object.
class HouseBannerView final : public engine::Component {
  public:
    static constexpr int kSortingOrder = 29000;
    static constexpr float kHeight = 90.f;  // canvas units

    const char* TypeName() const override { return "HouseBannerView"; }

    static HouseBannerView* Create(BannerPosition position, engine::Color background,
                                   std::function<void()> onClick);
    void SetBackground(engine::Color background);

  private:
    engine::Ref<engine::Image> image_;
    engine::Subscription clicked_;
};

}  // namespace sdk
