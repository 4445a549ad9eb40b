/*
 * Registers the booster catalogue's type through the shared RegisterList helper.
 */
#include "game/boosters/ListBoosterP.h"

#include "game/data/RegisterList.h"

void ListBoosterP::RegisterType() {
    RegisterList<ListBoosterP>("ListBoosterP");
}
