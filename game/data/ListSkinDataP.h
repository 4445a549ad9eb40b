#pragma once
#include "game/data/ListBaseData.h"
#include "game/data/SkinDataP.h"

// A plain catalogue of skins.
class ListSkinDataP : public ListBaseData<SkinDataP> {
  public:
    static void RegisterType();
};
