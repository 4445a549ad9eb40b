#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A coin purchase on a button: the price in white while the balance covers it and in red otherwise; a
// press spends the coins and raises OnBuy only when they could be paid.
class BuyButtonP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BuyButtonP"; }

    engine::Ref<engine::Text> priceText;
    // Coins.
    int price = 0;
    // Raised after the price was paid.
    engine::Event<> OnBuy;

    void SetPrice(int value);
    void OnClick();

    void Awake() override;
    void Start() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void UpdateColor(int balance);

    engine::Subscription coinChanged;
    engine::Subscription click;
};
