#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "extension/gui/ListItemView.h"
#include "game/gui/CheckPointItem.h"

class RoomData;

// The map's list: one entry per room of every world, in play order, laid out in rows of `columns` cells.
class ListCheckPointItem
    : public VornExtension::GUI::ListItemView<CheckPointItem, std::shared_ptr<RoomData>> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ListCheckPointItem"; }

    // Entries per row.
    int columns = 5;
    // Canvas units from one entry's centre to the next, across and down.
    engine::Vector2 cellSpacing{230.f, 130.f};

    std::vector<engine::FieldProblem> ContentProblems() const override;

  protected:
    // Places the entry in its cell, the rows centred under the top of itemParent.
    void OnItemDisplayed(CheckPointItem& item, int index) override;
};
