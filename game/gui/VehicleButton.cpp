/*
 * Turns a click into a rewarded video, and an earned reward into a vehicle on the current player's
 * character. Start hooks up the click, and the outcome arrives later in the callback passed to
 * ShowRewardedVideo.
 */
#include "game/gui/VehicleButton.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/data/VehicleDataP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"

void VehicleButton::Start() {
    if (button) click = button->onClick.Add([this] { OnClick(); });
}

// The callback holds its own shared pointer to the vehicle and does not capture `this`, so it can
// run after the button is gone.
void VehicleButton::OnClick() {
    // The vehicle asset is shared and outlives the button; the player is looked up when the video ends.
    Services::ShowRewardedVideo(Placement, [vehicle = wingData](bool earned) {
        if (!earned || !vehicle) return;
        const GameplayManagerP* gameplay = GameplayManagerP::Ins();
        // Manager, player and graphic are each checked in turn; if one is missing, nothing is put
        // on.
        PlayerP* player = gameplay ? gameplay->Player() : nullptr;
        if (CharacterGraphicP* graphic = player ? player->Graphic() : nullptr)
            graphic->SetVehicle(vehicle.get());
    });
}

std::vector<engine::FieldProblem> VehicleButton::ContentProblems() const {
    // Reported as a content problem because the video would otherwise play and grant nothing.
    if (!wingData) return {{"wingData", "no vehicle to grant: set it to a vehicle asset"}};
    return {};
}

void VehicleButton::RegisterType() {
    engine::TypeRegistry::Component<VehicleButton>("VehicleButton")
        .Field("wingData", &VehicleButton::wingData)
        .Field("button", &VehicleButton::button);
}
