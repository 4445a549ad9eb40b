#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/DataAsset.h"

// An authored data asset identified by a string ID; what changes in play is stored in the preferences
// store under keys made from that ID.
class BaseData : public engine::DataAsset {
  public:
    static void RegisterType();

    // Unique within the game: saved-state keys are built from it.
    std::string ID;
    // Display name; for a world also the name of its scene.
    std::string Name;
    std::string Description;
    // Content path of the icon sprite; empty for none.
    std::string Avatar;
    int SortPriority = 0;

    // Ordinal comparison of the IDs.
    bool HasSameID(const BaseData& data) const;
    bool HasSameID(const std::string& compareID) const;

  protected:
    // Removes the empty entries of an authored list of references, reporting each one: every list
    // of the game's assets is read as a list of real assets.
    template <class T>
    void DropEmptyEntries(std::vector<std::shared_ptr<T>>& list, std::string_view field) {
        std::size_t index = 0;
        std::erase_if(list, [&](const std::shared_ptr<T>& entry) {
            if (!entry) ReportEmptyEntry(field, index);
            ++index;
            return !entry;
        });
    }

    // Reports an authored value the game cannot play with, naming this asset's file and the field ("Datas/2"
    // for an entry of a list), in the game and the content validator alike.
    void ReportProblem(std::string_view field, std::string_view message) const;

  private:
    void ReportEmptyEntry(std::string_view field, std::size_t index) const;
};
