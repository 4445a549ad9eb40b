/*
 * Supplies the two things the save offer leaves open: the name of the video's placement and the
 * revive that follows it.
 */
#include "game/gui/ReviveGUI.h"

#include "engine/resources/TypeRegistry.h"
#include "game/flow/GameplayManagerP.h"

std::string ReviveGUI::AdsPlacement() const {
    // With no current room the placement is just "revive_".
    return "revive_" + CurrentRoomID();
}

void ReviveGUI::Accept() {
    Close();
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) gameplay->Revive();
}

void ReviveGUI::RegisterType() {
    engine::TypeRegistry::Component<ReviveGUI>("ReviveGUI").Base<SaveGameGUI>();
}
