/*
 * Lays the entries out in a horizontal row: one hook names a spawned entry, one places a displayed
 * entry and one sizes the scroll content to the number in use. Placement and width are both built
 * from padding and spacing, so a change to one formula needs the same change in the other.
 */
#include "game/gui/SelectSkinListP.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

void SelectSkinListP::OnItemSpawned(SkinItemP& item) {
    item.gameObject().SetName("Skin" + std::to_string(UsingItems().size()));
}

void SelectSkinListP::OnItemDisplayed(SkinItemP& item, int index) {
    auto* rect = item.gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Both anchors lie on the content's left edge at mid height, so the x below counts from that
    // edge.
    rect->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    // With the default padding 30 and spacing 300, entry 0 is centred at 180 and entry 1 at 480.
    rect->SetAnchoredPosition({padding + (static_cast<float>(index) + 0.5f) * spacing, 0.f});
}

void SelectSkinListP::OnDisplay() {
    auto* content = itemParent ? itemParent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!content) return;
    // The content is authored anchored on the viewport's left edge: its width is the row's, and the scroll
    // view keeps it within the viewport.
    const float width = 2.f * padding + static_cast<float>(UsingItems().size()) * spacing;
    // Three entries at the defaults give 60 + 900 = 960. The last centre is then at 780, leaving
    // 180 on the right as on the left. The height stays as it was.
    content->SetSizeDelta({width, content->SizeDelta().y});
}

std::vector<engine::FieldProblem> SelectSkinListP::ContentProblems() const {
    std::vector<engine::FieldProblem> problems = ListItemView::ContentProblems();
    if (spacing <= 0.f)
        problems.push_back({"spacing", "entries would lie on each other: set spacing above 0"});
    return problems;
}

void SelectSkinListP::RegisterType() {
    engine::TypeRegistry::Component<SelectSkinListP>("SelectSkinListP")
        .Field("itemPrefab", &SelectSkinListP::itemPrefab)
        .Field("itemParent", &SelectSkinListP::itemParent)
        .Field("spacing", &SelectSkinListP::spacing)
        .Field("padding", &SelectSkinListP::padding);
}
