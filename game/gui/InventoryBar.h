#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine
class GetPointBar;
class InventoryData;

// Shows one inventory's stock, and flies icons into it when units are earned.
class InventoryBar : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "InventoryBar"; }

    // Icons flown by Get.
    static constexpr int kFlyingIcons = 5;

    std::shared_ptr<InventoryData> data;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<GetPointBar> getPointBar;
    std::shared_ptr<engine::AudioClip> getSound;

    // Five icons fly from `position` (world space) into the bar; when the last lands the sound plays,
    // `complete` runs and the label shows the stock.
    void Get(engine::Vector3 position, int quantities, std::function<void()> complete);
    void UpdateLabel();

    void Start() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Subscription quantityChanged;
};
