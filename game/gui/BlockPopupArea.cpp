#include "game/gui/BlockPopupArea.h"

#include <algorithm>

#include "engine/resources/TypeRegistry.h"
#include "game/boosters/BoosterManagerP.h"

void BlockPopupArea::OnPlayerEnter(PlayerP& /*player*/) {
    if (auto* boosters = BoosterManagerP::Ins()) boosters->SetBlockCount(boosters->BlockCount() + 1);
}

void BlockPopupArea::OnPlayerExit(PlayerP& /*player*/) {
    // A world load sets the count back to 0 while the player may still be inside an area of the old world;
    // its late exit must not let offers through inside the next area.
    if (auto* boosters = BoosterManagerP::Ins())
        boosters->SetBlockCount(std::max(0, boosters->BlockCount() - 1));
}

void BlockPopupArea::RegisterType() {
    engine::TypeRegistry::Component<BlockPopupArea>("BlockPopupArea");
}
