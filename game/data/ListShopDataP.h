#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/data/ListBaseData.h"
#include "game/data/ShopDataP.h"

// A shop catalogue (skins, hats) with the one entry in use, stored under "using_item_" + the catalogue's ID.
class ListShopDataP : public ListBaseData<ShopDataP> {
  public:
    static void RegisterType();

    // Raised with the catalogue's ID and the entry put in use.
    static engine::StaticEvent<const std::string&, ShopDataP*> OnChangeUsing;

    // "using_item_" + ID.
    std::string UsingKey() const;
    // The stored ID of the entry in use; the first entry's ID when nothing is stored.
    std::string UsingID() const;
    void SetUsingID(const std::string& id);
    // The entry whose ID is UsingID; the first entry when none has it; null for an empty catalogue.
    std::shared_ptr<ShopDataP> Using() const;
    // Stores the entry as the one in use and raises OnChangeUsing. Ownership is the caller's to check.
    virtual void Use(ShopDataP& data);

    // The first entry that is not unlocked; null when all are.
    std::shared_ptr<ShopDataP> LockedSkin() const;
    // The entries that are unlocked and not owned, in catalogue order.
    std::vector<std::shared_ptr<ShopDataP>> GetCanOwnSkins() const;
    std::vector<std::shared_ptr<ShopDataP>> OwnedSkins() const;
};
