/*
 * Picks out the shop entries not owned yet; an entry that is unlocked but not owned still counts
 * as locked here, unlike in ListShopDataP::LockedSkin.
 */
#include "game/data/ShopDataExtension.h"

#include "game/data/ShopDataP.h"

std::vector<std::shared_ptr<ShopDataP>> ShopDataExtension::LockedDatas(
    const std::vector<std::shared_ptr<ShopDataP>>& datas) {
    std::vector<std::shared_ptr<ShopDataP>> locked;
    for (const auto& data : datas)
        if (!data->IsOwned()) locked.push_back(data);
    return locked;
}
