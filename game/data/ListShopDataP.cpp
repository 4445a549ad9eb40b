/*
 * Keeps one entry of a shop catalogue in use and filters the entries by their unlocked and owned
 * flags. Use stores the entry's ID under a key made from the catalogue's own ID, then raises the
 * shared event; Using turns the stored ID back into an entry.
 */
#include "game/data/ListShopDataP.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/RegisterList.h"

engine::StaticEvent<const std::string&, ShopDataP*> ListShopDataP::OnChangeUsing;

std::string ListShopDataP::UsingKey() const {
    return "using_item_" + ID;
}

std::string ListShopDataP::UsingID() const {
    return engine::PlayerPrefs::GetString(UsingKey(), Datas.empty() ? std::string() : Datas.front()->ID);
}

void ListShopDataP::SetUsingID(const std::string& id) {
    engine::PlayerPrefs::SetString(UsingKey(), id);
}

std::shared_ptr<ShopDataP> ListShopDataP::Using() const {
    // A stored ID that no entry has falls through to the first entry; the stored value itself is
    // left as it was.
    if (auto data = GetData(UsingID())) return data;
    return Datas.empty() ? nullptr : Datas.front();
}

void ListShopDataP::Use(ShopDataP& data) {
    SetUsingID(data.ID);
    // The event is shared by all shop catalogues, so the ID tells listeners which one changed. It
    // comes after the store, so they can read the new choice.
    OnChangeUsing.Invoke(ID, &data);
}

std::shared_ptr<ShopDataP> ListShopDataP::LockedSkin() const {
    for (const auto& data : Datas)
        if (!data->IsUnlocked()) return data;
    return nullptr;
}

std::vector<std::shared_ptr<ShopDataP>> ListShopDataP::GetCanOwnSkins() const {
    std::vector<std::shared_ptr<ShopDataP>> canOwn;
    for (const auto& data : Datas)
        if (data->IsUnlocked() && !data->IsOwned()) canOwn.push_back(data);
    return canOwn;
}

std::vector<std::shared_ptr<ShopDataP>> ListShopDataP::OwnedSkins() const {
    std::vector<std::shared_ptr<ShopDataP>> owned;
    for (const auto& data : Datas)
        if (data->IsOwned()) owned.push_back(data);
    return owned;
}

void ListShopDataP::RegisterType() {
    RegisterList<ListShopDataP>("ListShopDataP");
}
