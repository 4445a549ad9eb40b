#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine
class BoosterP;
class CountDownGroupP;
class RewardButtonP;

// A heads-up button for one booster: while the booster is not running its reward button obtains it (free,
// for coins or for a rewarded video at "use_booster_" + ID) and the booster manager starts it; while it
// runs the button shows its time left and cannot be pressed.
class BoosterButtonP : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BoosterButtonP"; }

    std::shared_ptr<BoosterP> booster;
    engine::Ref<RewardButtonP> rewardButton;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<CountDownGroupP> countDown;
    // Shown while the booster runs, and while it does not.
    engine::Ref<engine::GameObject> useGroup;
    engine::Ref<engine::GameObject> unuseGroup;
    // Backgrounds while the booster runs and while it does not; without them the background keeps its look.
    std::shared_ptr<engine::Sprite> useBG;
    std::shared_ptr<engine::Sprite> normalBG;
    // The booster runs.
    bool isUse = false;

    void ToggleUse(bool use);
    // The reward button was paid for: the booster starts.
    void OnClickUse();
    // The booster manager started (true) or ended (false) a booster.
    void OnUpdateState(const BoosterP& changed, bool use);

    void Start() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Subscription stateChanged;
    engine::Subscription got;
};
