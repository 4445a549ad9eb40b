/*
 * Names the video placement after the current room and, on acceptance, closes the offer before
 * asking the gameplay manager for the next room.
 */
#include "game/gui/SkipGUI.h"

#include "engine/resources/TypeRegistry.h"
#include "game/flow/GameplayManagerP.h"

std::string SkipGUI::AdsPlacement() const {
    return "skip_level_" + CurrentRoomID();
}

void SkipGUI::Accept() {
    Close();
    // With no gameplay manager the offer just closes.
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) gameplay->NextRoom();
}

void SkipGUI::RegisterType() {
    engine::TypeRegistry::Component<SkipGUI>("SkipGUI").Base<SaveGameGUI>();
}
