#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/BaseData.h"

// A catalogue of data assets in authored order, looked up by ID.
template <class T>
class ListBaseData : public BaseData {
  public:
    std::vector<std::shared_ptr<T>> Datas;
    // Authoring references; not used in play.
    std::string DataFolder;
    std::string AvatarsFolder;

    // The first entry with this ID; null when there is none.
    std::shared_ptr<T> GetData(const std::string& id) const {
        for (const auto& data : Datas)
            if (data && data->HasSameID(id)) return data;
        return nullptr;
    }

    bool Has(const std::string& id) const { return GetData(id) != nullptr; }

    void OnLoaded() override { DropEmptyEntries(Datas, "Datas"); }
};
