#pragma once
#include <memory>
#include <string>

#include "game/data/LockedFeatureData.h"

class ListShopDataP;

// An entry of a shop catalogue (a skin, a hat): bought with coins, and put in use once owned.
class ShopDataP : public LockedFeatureData {
  public:
    static void RegisterType();

    ~ShopDataP() override = 0;

    // Content paths of sprites; empty for none.
    std::string NameSprite;
    std::string BGSprite;
    // The catalogue that holds this entry.
    std::shared_ptr<ListShopDataP> Manager;
    // Coins.
    int Price = 0;

    // Owns the entry, logs "own", then puts it in use.
    void Own() override;
    // Puts the entry in use in its catalogue.
    void Use();
    bool IsUsing() const;
};
