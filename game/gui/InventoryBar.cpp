/*
 * Shows a stock count and plays the effect for earned units. The label follows the inventory
 * change event, while Get only runs the flight, the sound and the caller's callback; it adds
 * nothing to the stock itself.
 */
#include "game/gui/InventoryBar.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "extension/audio/AudioManager.h"
#include "game/data/InventoryData.h"
#include "game/gui/GetPointBar.h"

void InventoryBar::Start() {
    UpdateLabel();
    // Any inventory's change refreshes the label: a grant through a requirement list names no bar.
    quantityChanged = InventoryData::OnChangeQuantity.Add([this](InventoryData*, bool) { UpdateLabel(); });
}

void InventoryBar::UpdateLabel() {
    if (quantityText && data) quantityText->text = fmt::format("{}", data->Quantity());
}

void InventoryBar::Get(engine::Vector3 position, int /*quantities*/, std::function<void()> complete) {
    // The flight outlasts this call, so the callback holds a reference it can test. If the bar is
    // gone by then, complete does not run either.
    const engine::Ref<InventoryBar> self(this);
    auto landed = [self, complete = std::move(complete)] {
        if (!self) return;
        if (self->getSound)
            if (auto* audio = VornExtension::Audio::AudioManager::Reach("InventoryBar"))
                audio->PlaySFX(self->getSound);
        if (complete) complete();
        // Comes after complete, so units granted there are already in the number shown.
        self->UpdateLabel();
    };
    // With nothing to fly the icons, the landing steps run at once, before Get returns.
    if (!getPointBar) {
        landed();
        return;
    }
    getPointBar->Get(kFlyingIcons, position, {}, std::move(landed));
}

std::vector<engine::FieldProblem> InventoryBar::ContentProblems() const {
    if (!data) return {{"data", "no inventory to show: set it to an inventory asset"}};
    return {};
}

void InventoryBar::RegisterType() {
    engine::TypeRegistry::Component<InventoryBar>("InventoryBar")
        .Field("data", &InventoryBar::data)
        .Field("quantityText", &InventoryBar::quantityText)
        .Field("getPointBar", &InventoryBar::getPointBar)
        .Field("getSound", &InventoryBar::getSound);
}
