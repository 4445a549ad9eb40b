#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// A button that obtains something three ways, one face each: free (price 0), for coins while the balance
// covers the price, or for a rewarded video otherwise. The faces follow the balance live.
class RewardButtonP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "RewardButtonP"; }

    // Coins; 0 means free.
    int price = 0;
    engine::Ref<engine::GameObject> freeGroup;
    engine::Ref<engine::GameObject> buyGroup;
    engine::Ref<engine::GameObject> adsGroup;
    engine::Ref<engine::Text> priceText;
    // The button on the same object, found when the component is created.
    engine::Ref<engine::Button> button;
    // The balance covers the price.
    bool canBuy = false;
    // Raised once what the button obtains is paid for (or free, or the video was watched).
    engine::Event<> OnGetSucess;

    // The rewarded video's placement, and what the button is for.
    const std::string& ID() const { return id_; }
    void SetID(std::string id) { id_ = std::move(id); }
    bool Interactable() const;
    void SetInteractable(bool interactable);

    void SetPrice(int value);
    // Grants what the button obtains (raises OnGetSucess).
    void Get();
    void OnClick();

    void Awake() override;
    void Start() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void UpdateFaces(int balance);

    std::string id_;
    engine::Subscription click;
    engine::Subscription coinChanged;
};
