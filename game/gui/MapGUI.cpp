/*
 * Fills the room list each time the map opens.
 */
#include "game/gui/MapGUI.h"

#include "engine/resources/TypeRegistry.h"
#include "game/data/ListWorldDataP.h"
#include "game/flow/DataManagerP.h"
#include "game/gui/ListCheckPointItem.h"

void MapGUI::Open() {
    BasePauseGUI::Open();
    const DataManagerP* data = DataManagerP::Ins();
    // Without a list, a data manager or its worlds, the screen still opens and the list is left as
    // it was.
    if (listItem && data && data->Worlds) listItem->Display(data->Worlds->AllRooms());
}

void MapGUI::RegisterType() {
    engine::TypeRegistry::Component<MapGUI>("MapGUI").Base<VornExtension::GUI::BasePauseGUI>().Field(
        "listItem", &MapGUI::listItem);
}
