/*
 * Keeps the stock text, the plus icon, the button and the countdown in step with one limited
 * inventory. The start, a quantity change, a return of focus and the end of a countdown all lead
 * to Recalculate, which works everything out afresh from the inventory.
 */
#include "game/gui/LimitedInventoryBar.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "extension/Timer.h"
#include "game/data/LimitedInventory.h"
#include "game/gui/GetPointBar.h"

void LimitedInventoryBar::Start() {
    Recalculate();
    quantityChanged = InventoryData::OnChangeQuantity.Add([this](InventoryData* changed, bool) {
        // The event is shared by every inventory, so changes to stocks with another ID are passed
        // over.
        if (!changed || !inventoryData || !changed->HasSameID(inventoryData->ID)) return;
        engine::Log::Info("Calculate heart");
        Recalculate();
    });
}

void LimitedInventoryBar::OnApplicationFocus(bool focused) {
    if (focused) Recalculate();
}

void LimitedInventoryBar::Recalculate() {
    if (!inventoryData) return;
    // Refill comes before the quantity is read, so units it adds are in the numbers shown. Its
    // result is the wait handed to the countdown.
    const int seconds = inventoryData->Refill();
    const int quantity = inventoryData->Quantity();
    // A stock of 3 out of 5 shows the icon and timer and enables the button; 5 out of 5 hides both
    // and disables it.
    const bool below = quantity < inventoryData->MaxQuantity;
    if (plusIcon) plusIcon->SetActive(below);
    if (HeartTimer) HeartTimer->gameObject().SetActive(below);
    if (getButton) getButton->SetInteractable(below);
    if (quantityText) quantityText->text = fmt::format("{}/{}", quantity, inventoryData->MaxQuantity);
    if (!HeartTimer) return;
    // A full stock has nothing to wait for; a zero wait (a refill the inventory refused) must not restart
    // itself at once.
    if (!below || seconds <= 0) {
        HeartTimer->StopCountDown(true);
        return;
    }
    // The callback holds a Ref and tests it, because the bar may be gone when the countdown ends.
    // Recalculating there refills the stock and starts the next wait, so the cycle repeats until
    // the cap is reached.
    const engine::Ref<LimitedInventoryBar> self(this);
    HeartTimer->CountDown(seconds, [self] {
        if (self) self->Recalculate();
    });
}

std::vector<engine::FieldProblem> LimitedInventoryBar::ContentProblems() const {
    if (!inventoryData) return {{"inventoryData", "no stock to show: set it to a limited inventory asset"}};
    return {};
}

void LimitedInventoryBar::RegisterType() {
    engine::TypeRegistry::Component<LimitedInventoryBar>("LimitedInventoryBar")
        .Field("inventoryData", &LimitedInventoryBar::inventoryData)
        .Field("getButton", &LimitedInventoryBar::getButton)
        .Field("spawnPos", &LimitedInventoryBar::spawnPos)
        .Field("quantityText", &LimitedInventoryBar::quantityText)
        .Field("plusIcon", &LimitedInventoryBar::plusIcon)
        .Field("getPointBar", &LimitedInventoryBar::getPointBar)
        .Field("HeartTimer", &LimitedInventoryBar::HeartTimer);
}
