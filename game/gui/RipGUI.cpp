/*
 * Passes the replay button's press through ShowInter, whose callback closes the screen, replays
 * and logs the event. Without a gameplay manager the press only closes the screen.
 */
#include "game/gui/RipGUI.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"

void RipGUI::SetUp() {
    BasePauseGUI::SetUp();
    if (replayButton) replayClick_ = replayButton->onClick.Add([this] { Replay(); });
}

void RipGUI::Replay() {
    GameplayManagerP* gameplay = GameplayManagerP::Ins();
    if (!gameplay) {
        Close();
        return;
    }
    gameplay->ShowInter("replay_" + DataManagerP::CurrentViewName(), [self = engine::Ref<RipGUI>(this)] {
        // The screen may be gone when the callback runs; the replay goes ahead without it.
        if (self) self->Close();
        // Looked up again instead of captured, since the manager may have gone between the press
        // and the callback.
        GameplayManagerP* session = GameplayManagerP::Ins();
        if (!session) return;
        session->Replay();
        const CheckPointManager* rooms = session->RoomManager();
        // With no room manager the event still goes out, carrying an empty room_id.
        Services::LogEvent("replay", {rooms ? rooms->CurrentRoomParameter() : EventParameter{"room_id", ""},
                                      DataManagerP::ViewParam()});
    });
}

void RipGUI::RegisterType() {
    engine::TypeRegistry::Component<RipGUI>("RipGUI").Base<VornExtension::GUI::BasePauseGUI>().Field(
        "replayButton", &RipGUI::replayButton);
}
