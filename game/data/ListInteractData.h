#pragma once
#include "game/data/InteractData.h"
#include "game/data/ListBaseData.h"

// A plain catalogue of interaction flags.
class ListInteractData : public ListBaseData<InteractData> {
  public:
    static void RegisterType();
};
