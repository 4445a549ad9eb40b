#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "extension/gui/ItemView.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class RoomData;

// One room on the map: its name and a button that takes the player to its start, loading its world first
// when needed.
class CheckPointItem : public VornExtension::GUI::ItemView<std::shared_ptr<RoomData>> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "CheckPointItem"; }

    engine::Ref<engine::Button> teleportButton;
    engine::Ref<engine::Text> nameText;

    void SetData(std::shared_ptr<RoomData> data, int index) override;
    void Start() override;
    // Closes the map, then GameplayManagerP.Go(the room).
    void Teleport();

  private:
    engine::Subscription teleportClick_;
};
