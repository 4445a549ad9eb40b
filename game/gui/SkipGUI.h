#pragma once
#include <string>

#include "game/gui/SaveGameGUI.h"

// The skip offer after a death that allows no revival: a watched video skips to the room after the last
// unlocked one.
class SkipGUI : public SaveGameGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SkipGUI"; }

    // "skip_level_" + the current room's ID.
    std::string AdsPlacement() const override;
    // Closes, then GameplayManagerP.NextRoom().
    void Accept() override;
};
