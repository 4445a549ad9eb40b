/*
 * Shows one item with its count, and on a press asks the player's character to hold it. SetUp
 * binds the item, which a press needs to have any effect, and SetQuantity writes the count
 * separately, so whoever manages the entry must call both. The item is held by plain pointer and
 * not owned.
 */
#include "game/gui/InventoryItemUI.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "extension/animation/SpringAnimation.h"
#include "game/data/ItemData.h"
#include "game/flow/GameplayManagerP.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"

void InventoryItemUI::Awake() {
    if (!button) button = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
    // Wired once here and not in SetUp: the handler reads the item at press time, so an entry
    // reused for another item needs no new wiring.
    if (button) click = button->onClick.Add([this] { OnClick(); });
}

void InventoryItemUI::SetUp(ItemData* item) {
    data = item;
    // A null item clears the name, and presses then do nothing.
    if (nameText) nameText->text = item ? item->Name : std::string();
    if (avatarImage && item && !item->Avatar.empty())
        if (auto sprite = engine::Resources::LoadAsset<engine::Sprite>(item->Avatar))
            avatarImage->sprite = sprite;
}

void InventoryItemUI::SetQuantity(int quantity) {
    if (quantityText) quantityText->text = fmt::format("{}", quantity);
}

void InventoryItemUI::OnClick() {
    if (!data) return;
    const GameplayManagerP* gameplay = GameplayManagerP::Ins();
    // The manager, the player or its graphic may each be absent; the chain then ends in null and
    // the press is ignored.
    PlayerP* player = gameplay ? gameplay->Player() : nullptr;
    if (CharacterGraphicP* graphic = player ? player->Graphic() : nullptr) graphic->TryHold(data);
}

void InventoryItemUI::RegisterType() {
    engine::TypeRegistry::Component<InventoryItemUI>("InventoryItemUI")
        .Base<VornExtension::RecylableObject>()
        .Field("avatarImage", &InventoryItemUI::avatarImage)
        .Field("quantityText", &InventoryItemUI::quantityText)
        .Field("nameText", &InventoryItemUI::nameText)
        .Field("springAnim", &InventoryItemUI::springAnim)
        .Field("button", &InventoryItemUI::button);
}
