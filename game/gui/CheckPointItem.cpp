/*
 * Puts a room's name on a map entry and turns a press on its button into a trip to that room. The
 * button is wired once in Start and looks up the held room at press time, so an entry given
 * another room through SetData needs no new wiring.
 */
#include "game/gui/CheckPointItem.h"

#include <utility>

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "extension/gui/GUIController.h"
#include "game/data/RoomData.h"
#include "game/flow/GameplayManagerP.h"

void CheckPointItem::SetData(std::shared_ptr<RoomData> data, int index) {
    ItemView::SetData(std::move(data), index);
    // An entry given no room shows an empty name instead of keeping the previous one.
    if (nameText) nameText->text = HoldingData() ? HoldingData()->Name : "";
}

void CheckPointItem::Start() {
    if (teleportButton) teleportClick_ = teleportButton->onClick.Add([this] { Teleport(); });
}

void CheckPointItem::Teleport() {
    // Held before the map closes: closing hides this entry with it.
    const std::shared_ptr<RoomData> room = HoldingData();
    if (auto* screens = VornExtension::GUI::GUIController::Ins()) screens->Close("MapGUI");
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) gameplay->Go(room);
}

void CheckPointItem::RegisterType() {
    engine::TypeRegistry::Component<CheckPointItem>("CheckPointItem")
        .Field("teleportButton", &CheckPointItem::teleportButton)
        .Field("nameText", &CheckPointItem::nameText);
}
