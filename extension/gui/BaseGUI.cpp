/*
 * Runs a screen through its opening and closing, with the state change at the end of each handed
 * to the animation controller as a callback. Without a controller the callback runs at once, so
 * OnOpened or OnClosed has run before Open or Close returns.
 */
#include "extension/gui/BaseGUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "extension/animation/GUIAnim.h"
#include "extension/gui/GUIController.h"

namespace VornExtension::GUI {

using Animation::GraphicState;

engine::Canvas* BaseGUI::MainCanvas() {
    if (!mainCanvas_) mainCanvas_ = gameObject().GetComponent<engine::Canvas>();
    return mainCanvas_.Get();
}

void BaseGUI::SetUp() {
    anim = gameObject().GetComponent<Animation::GUIAnim>();
}

void BaseGUI::Open() {
    GUIController::NoteOpened(*this);
    gameObject().SetActive(true);
    state_ = State::Opening;
    // Holds a Ref instead of a raw pointer and tests it first, since the screen may be gone by the
    // time the animation ends.
    auto opened = [self = engine::Ref<BaseGUI>(this)] {
        if (!self) return;
        self->state_ = State::Opened;
        self->OnOpened();
    };
    if (anim) {
        anim->PlayAnim(GraphicState::Visible, std::move(opened));
    } else {
        opened();
    }
}

void BaseGUI::Close() {
    GUIController::NoteClosed(*this);
    if (state_ == State::Closing || !gameObject().ActiveSelf()) return;
    state_ = State::Closing;
    // The callback is cleared before it runs, so it can set a new CloseCallback without that one
    // being wiped afterwards.
    if (CloseCallback) std::exchange(CloseCallback, nullptr)();
    // The callback may have opened the screen again.
    if (state_ != State::Closing) return;
    auto closed = [self = engine::Ref<BaseGUI>(this)] {
        if (!self) return;
        self->state_ = State::Closed;
        // Deactivated before OnClosed, so an override already finds the screen inactive.
        self->gameObject().SetActive(false);
        self->OnClosed();
    };
    if (anim) {
        anim->PlayAnim(GraphicState::Hidden, std::move(closed));
    } else {
        closed();
    }
}

void BaseGUI::OnClosed() {
    gameObject().SetActive(false);
}

void BaseGUI::RegisterType() {
    engine::TypeRegistry::Component<BaseGUI>("BaseGUI");
}

}  // namespace VornExtension::GUI
