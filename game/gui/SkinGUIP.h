#pragma once
#include "engine/core/Ref.h"
#include "extension/gui/BasePauseGUI.h"

class SelectSkinListP;

// The skin shop (the play screen's shop button): every skin of the skin catalogue, each obtained or put in
// use from its entry. The game stands still while it is open.
class SkinGUIP : public VornExtension::GUI::BasePauseGUI {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "SkinGUIP"; }

    engine::Ref<SelectSkinListP> list;

    // Opens, sends "show_select_skin" and lists the skins in catalogue order.
    void Open() override;
};
