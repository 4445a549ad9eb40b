#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/items/InteractableObject.h"

class ChestItem;
class Toggler;

// A chest whose lid and other moving parts (togglers) open when the player uses it; what it holds is
// armed once the last of them has finished opening.
class Chest : public InteractableObject {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "Chest"; }

    // The lid and the other parts that open.
    std::vector<engine::Ref<Toggler>> toggles;
    std::vector<engine::Ref<ChestItem>> insideItems;

  protected:
    void BeInteract(PlayerP& player) override;
    // Restored open, the parts are open but the contents stay as they are.
    void Init(bool startState) override;

  private:
    void OnToggleOpened();

    // Parts told to open by the last use, and how many of them have finished.
    int openingToggles = 0;
    int openedToggles = 0;
};
