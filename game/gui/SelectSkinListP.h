#pragma once
#include <memory>

#include "extension/gui/ListItemView.h"
#include "game/gui/SkinItemP.h"

class ShopDataP;

// The shop's list of skins: one entry per skin in catalogue order, side by side in a row that scrolls
// sideways (itemParent is the scroll content, sized here to hold the row).
class SelectSkinListP : public VornExtension::GUI::ListItemView<SkinItemP, std::shared_ptr<ShopDataP>> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SelectSkinListP"; }

    // Canvas units from one entry's centre to the next.
    float spacing = 300.f;
    // Canvas units left before the first entry and after the last.
    float padding = 30.f;

    std::vector<engine::FieldProblem> ContentProblems() const override;

  protected:
    // Names the entry "Skin" + its place, so a script taps "SkinGUIP/…/Content/Skin1/UseButton".
    void OnItemSpawned(SkinItemP& item) override;
    void OnItemDisplayed(SkinItemP& item, int index) override;
    void OnDisplay() override;
};
