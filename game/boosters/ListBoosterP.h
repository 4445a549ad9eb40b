#pragma once
#include "game/boosters/BoosterP.h"
#include "game/data/ListBaseData.h"

// A catalogue of boosters.
class ListBoosterP : public ListBaseData<BoosterP> {
  public:
    static void RegisterType();
};
