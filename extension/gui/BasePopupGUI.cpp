/*
 * Keeps one count of popups, shared by all instances, with counted_ pairing each popup's entry in
 * Open with its exit in OnClosed.
 */
#include "extension/gui/BasePopupGUI.h"

#include "engine/core/StaticReset.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace VornExtension::GUI {

namespace {
engine::Static<int> openingCount{0};
}  // namespace

int BasePopupGUI::OpeningCount() {
    return *openingCount;
}

void BasePopupGUI::SetUp() {
    BaseGUI::SetUp();
    closeClicks_.clear();
    for (const engine::Ref<engine::Button>& button : closeButtons)
        if (button) closeClicks_.push_back(button->onClick.Add([this] { Close(); }));
}

void BasePopupGUI::Open() {
    BaseGUI::Open();
    // Opening again before the close has finished leaves the count alone: Open, Open, OnClosed
    // gives 1, 1, 0.
    if (counted_) return;
    counted_ = true;
    ++*openingCount;
}

void BasePopupGUI::OnClosed() {
    BaseGUI::OnClosed();
    // A close without a counted opening must not pull the shared count below zero.
    if (!counted_) return;
    counted_ = false;
    --*openingCount;
}

void BasePopupGUI::RegisterType() {
    engine::TypeRegistry::Component<BasePopupGUI>("BasePopupGUI")
        .Base<BaseGUI>()
        .Field("closeButtons", &BasePopupGUI::closeButtons);
}

}  // namespace VornExtension::GUI
