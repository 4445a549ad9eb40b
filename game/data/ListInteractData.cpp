/*
 * Registers the interaction catalogue with the shared list fields and adds none.
 */
#include "game/data/ListInteractData.h"

#include "game/data/RegisterList.h"

void ListInteractData::RegisterType() {
    RegisterList<ListInteractData>("ListInteractData");
}
