#pragma once
#include <string>

#include "game/gui/SaveGameGUI.h"

// The revive offer after a death that allows one: a watched video revives the player where it died, shielded.
class ReviveGUI : public SaveGameGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ReviveGUI"; }

    // "revive_" + the current room's ID.
    std::string AdsPlacement() const override;
    // Closes, then GameplayManagerP.Revive().
    void Accept() override;
};
