#pragma once
#include "engine/core/Ref.h"
#include "extension/gui/BasePauseGUI.h"

class ListCheckPointItem;

// The room map (desk-top key M, the cheat group): every room of every world, each with a teleport button.
class MapGUI : public VornExtension::GUI::BasePauseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MapGUI"; }

    engine::Ref<ListCheckPointItem> listItem;

    void Open() override;
};
