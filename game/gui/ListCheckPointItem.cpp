/*
 * Places each list entry in a grid cell worked out from its index, with every row centred by its
 * own number of entries.
 */
#include "game/gui/ListCheckPointItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

void ListCheckPointItem::OnItemDisplayed(CheckPointItem& item, int index) {
    auto* rect = item.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // At least 1, since the index is divided by it.
    const int perRow = std::max(columns, 1);
    const int shown = static_cast<int>(UsingItems().size());
    // The last row may be short. With 5 columns, 12 entries and index 11, the row is 2 and holds 2
    // entries, so the column is 1 - 0.5 = 0.5; at the default spacing the entry sits at (115,
    // -325). This relies on UsingItems already counting the whole list.
    const int inRow = std::min(perRow, shown - (index / perRow) * perRow);
    const float column =
        static_cast<float>(index % perRow) - static_cast<float>(std::max(inRow, 1) - 1) / 2.f;
    const float row = static_cast<float>(index / perRow);
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->SetAnchoredPosition({column * cellSpacing.x, -(row + 0.5f) * cellSpacing.y});
}

std::vector<engine::FieldProblem> ListCheckPointItem::ContentProblems() const {
    std::vector<engine::FieldProblem> problems = ListItemView::ContentProblems();
    if (columns < 1)
        problems.push_back({"columns", "a row needs at least one entry: set columns to 1 or more"});
    return problems;
}

void ListCheckPointItem::RegisterType() {
    engine::TypeRegistry::Component<ListCheckPointItem>("ListCheckPointItem")
        .Field("itemPrefab", &ListCheckPointItem::itemPrefab)
        .Field("itemParent", &ListCheckPointItem::itemParent)
        .Field("columns", &ListCheckPointItem::columns)
        .Field("cellSpacing", &ListCheckPointItem::cellSpacing);
}
