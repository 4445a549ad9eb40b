#pragma once
#include <memory>
#include <vector>

class ShopDataP;

// Queries over lists of shop entries.
class ShopDataExtension {
  public:
    // The entries that are not owned, in order.
    static std::vector<std::shared_ptr<ShopDataP>> LockedDatas(
        const std::vector<std::shared_ptr<ShopDataP>>& datas);
};
