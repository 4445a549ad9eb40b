#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/ItemView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class RewardButtonP;
class ShopDataP;

// One skin of the shop: locked or unlocked, and obtained with the reward button, put in use with the use
// button, or marked as the skin in use. Every entry follows a change of the skin in use.
class SkinItemP : public VornExtension::GUI::ItemView<std::shared_ptr<ShopDataP>> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SkinItemP"; }

    // The skin's picture (its Avatar sprite when it has one).
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> bgImage;
    // Backgrounds used in turn by entry index; none keeps the authored background.
    std::vector<std::shared_ptr<engine::Sprite>> bgSprites;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> lockedGroup;
    engine::Ref<engine::GameObject> unlockedGroup;
    engine::Ref<engine::GameObject> usingGroup;
    engine::Ref<engine::Button> useButton;
    engine::Ref<RewardButtonP> rewardButton;

    void SetData(std::shared_ptr<ShopDataP> data, int index) override;
    void ResetView() override { ResetStates(); }
    void ResetStates();
    void OnClickUse();
    void OwnSkin();
    void OnChangeUsing(const std::string& id, ShopDataP* data);

    void Start() override;

  private:
    void ShowUse();

    engine::Subscription usingChanged;
    engine::Subscription useClick;
    engine::Subscription rewardGot;
};
