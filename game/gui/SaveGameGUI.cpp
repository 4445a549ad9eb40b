/*
 * Runs a timed offer after a death: opening starts one countdown tween, and the offer is settled
 * by Accept after a finished video, or by Deny when the tween completes or the player declines.
 * Both button handlers and Close stop the tween first, so a countdown still running cannot deny an
 * offer that is already being settled. Derived classes supply the reward and the placement.
 */
#include "game/gui/SaveGameGUI.h"

#include <utility>

#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "extension/gui/GUIController.h"
#include "game/data/RoomData.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"

void SaveGameGUI::SetUp() {
    BasePauseGUI::SetUp();
    // Emptied first, so a repeated SetUp does not pile new subscriptions on the old ones.
    clicks_.clear();
    if (acceptButton) clicks_.push_back(acceptButton->onClick.Add([this] { OnClickReviveButton(); }));
    if (noThanksButton) clicks_.push_back(noThanksButton->onClick.Add([this] { OnClickNoThanksButton(); }));
}

void SaveGameGUI::Open() {
    BasePauseGUI::Open();
    // Opening twice without a Close must not leave an earlier countdown beside the new one.
    StopCountdown();
    if (!progressImage) {
        // With no image to drain, a plain delayed call leads to the same Deny after timeWait
        // seconds.
        progressTween = engine::Tweens::DelayedCall(
            timeWait, [this] { Deny(); }, true);
        progressTween.SetTarget(this);
        return;
    }
    engine::Image* image = progressImage.Get();
    image->fillAmount = 1.f;
    // The fill falls evenly: with the default 5 seconds it stands at 0.6 after 2 seconds, and
    // reaching 0 calls Deny.
    progressTween = engine::Tweens::To([image] { return image->fillAmount; },
                                       [image](float fill) { image->fillAmount = fill; }, 0.f, timeWait)
                        .SetEase(engine::Ease::Linear)
                        .SetUpdate(true)
                        .SetTarget(this)
                        .OnComplete([this] { Deny(); });
}

void SaveGameGUI::Close() {
    StopCountdown();
    BasePauseGUI::Close();
}

void SaveGameGUI::OnClickReviveButton() {
    // Stopped before the video is requested, otherwise the offer could run out while it plays.
    StopCountdown();
    Services::ShowRewardedVideo(AdsPlacement(), [self = engine::Ref<SaveGameGUI>(this)](bool finished) {
        if (!self || !finished) return;
        self->Accept();
        // Accept may already have closed the screen, as ReviveGUI's does, or led to its removal,
        // so the reference is tested again before the closing.
        if (self && self->IsOpen()) self->Close();
    });
}

void SaveGameGUI::OnClickNoThanksButton() {
    StopCountdown();
    Deny();
}

void SaveGameGUI::Deny() {
    // Deny also runs as the tween's own completion, so Close may be stopping a countdown that has
    // just ended.
    Close();
    if (auto* screens = VornExtension::GUI::GUIController::Ins()) screens->Open("RipGUI");
}

void SaveGameGUI::StopCountdown() {
    progressTween.Kill();
    progressTween = {};
}

std::string SaveGameGUI::CurrentRoomID() {
    // A missing manager, room manager or room each falls through to the empty string.
    const GameplayManagerP* gameplay = GameplayManagerP::Ins();
    const CheckPointManager* rooms = gameplay ? gameplay->RoomManager() : nullptr;
    const CheckPoint* room = rooms ? rooms->GetCurrentRoom() : nullptr;
    return room ? room->RoomID() : "";
}

std::vector<engine::FieldProblem> SaveGameGUI::ContentProblems() const {
    // Testing for above 0, not for 0 or below, also reports a NaN.
    if (timeWait > 0.f) return {};
    return {{"timeWait", "the offer's countdown must last some time: set it to seconds above 0"}};
}

void SaveGameGUI::RegisterType() {
    engine::TypeRegistry::Component<SaveGameGUI>("SaveGameGUI")
        .Base<VornExtension::GUI::BasePauseGUI>()
        .Field("acceptButton", &SaveGameGUI::acceptButton)
        .Field("noThanksButton", &SaveGameGUI::noThanksButton)
        .Field("progressImage", &SaveGameGUI::progressImage)
        .Field("timeWait", &SaveGameGUI::timeWait);
}
