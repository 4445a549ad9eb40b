/*
 * Fills the list from the skin catalogue again on every opening, after logging the visit.
 */
#include "game/gui/SkinGUIP.h"

#include "engine/resources/TypeRegistry.h"
#include "game/data/ListShopDataP.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/Services.h"
#include "game/gui/SelectSkinListP.h"

void SkinGUIP::Open() {
    BasePauseGUI::Open();
    Services::LogEvent("show_select_skin");
    const DataManagerP* data = DataManagerP::Ins();
    // Without a list, data manager or catalogue the screen still opens; only the listing is
    // skipped.
    if (list && data && data->ShopSkins) list->Display(data->ShopSkins->Datas);
}

void SkinGUIP::RegisterType() {
    engine::TypeRegistry::Component<SkinGUIP>("SkinGUIP")
        .Base<VornExtension::GUI::BasePauseGUI>()
        .Field("list", &SkinGUIP::list);
}
