/*
 * Registers the skin catalogue through the shared helper, without extra fields.
 */
#include "game/data/ListSkinDataP.h"

#include "game/data/RegisterList.h"

void ListSkinDataP::RegisterType() {
    RegisterList<ListSkinDataP>("ListSkinDataP");
}
