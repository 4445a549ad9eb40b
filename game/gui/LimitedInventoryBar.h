#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
namespace VornExtension {
class Timer;
}
class GetPointBar;
class LimitedInventory;

// The heart bar: a limited inventory's stock over its cap ("3/5") and, while it is below the cap, the time
// to the next unit, a plus icon and a button to get more. Units earned while the game was closed are added
// whenever it recalculates.
class LimitedInventoryBar : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "LimitedInventoryBar"; }

    std::shared_ptr<LimitedInventory> inventoryData;
    engine::Ref<engine::Button> getButton;
    // Where earned units appear; for authoring only.
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::GameObject> plusIcon;
    engine::Ref<GetPointBar> getPointBar;
    engine::Ref<VornExtension::Timer> HeartTimer;

    // Refills the stock from the time passed and shows it.
    void Recalculate();
    void OnAddHeart() { Recalculate(); }

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    engine::Subscription quantityChanged;
};
