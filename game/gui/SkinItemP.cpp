/*
 * Keeps one shop entry in step with the skin it holds: SetData brings in a skin and redraws the
 * whole entry, while a change of the skin in use redraws only the use button and the in-use mark.
 * Obtaining goes through the reward button, whose success event leads to OwnSkin. The use click
 * redraws nothing itself; that is left to OnChangeUsing.
 */
#include "game/gui/SkinItemP.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ListShopDataP.h"
#include "game/data/ShopDataP.h"
#include "game/gui/RewardButtonP.h"

void SkinItemP::Start() {
    usingChanged = ListShopDataP::OnChangeUsing.Add(
        [this](const std::string& id, ShopDataP* data) { OnChangeUsing(id, data); });
    if (useButton) useClick = useButton->onClick.Add([this] { OnClickUse(); });
    if (rewardButton) rewardGot = rewardButton->OnGetSucess.Add([this] { OwnSkin(); });
}

void SkinItemP::SetData(std::shared_ptr<ShopDataP> data, int index) {
    // The base refreshes the view, which is ResetStates.
    ItemView::SetData(std::move(data), index);
    if (bgImage && !bgSprites.empty()) {
        // The backgrounds repeat: with 3 sprites, entry 4 takes sprite 1. The test for an empty
        // list above also keeps this from dividing by zero.
        const auto& sprite = bgSprites[static_cast<size_t>(index) % bgSprites.size()];
        if (sprite) bgImage->sprite = sprite;
    }
}

void SkinItemP::ResetStates() {
    const ShopDataP* skin = HoldingData().get();
    // A refresh before any skin is set leaves the entry as it is.
    if (!skin) return;
    const bool owned = skin->IsOwned();
    const bool unlocked = skin->IsUnlocked();
    if (rewardButton) {
        // Passed on at each refresh because SetData can give the entry another skin, and the
        // reward button refuses a press without an ID.
        rewardButton->SetID(skin->ID);
        rewardButton->SetPrice(skin->Price);
        rewardButton->gameObject().SetActive(!owned);
    }
    // Locked or unlocked is separate from owned: these two groups follow IsUnlocked, while the
    // reward and use buttons follow IsOwned.
    if (unlockedGroup) unlockedGroup->SetActive(unlocked);
    if (lockedGroup) lockedGroup->SetActive(!unlocked);
    ShowUse();
    if (nameText) nameText->text = skin->Name;
    if (avatarImage && !skin->Avatar.empty())
        if (auto sprite = engine::Resources::LoadAsset<engine::Sprite>(skin->Avatar))
            avatarImage->sprite = sprite;
}

void SkinItemP::ShowUse() {
    // Callers must make sure a skin is held, as there is no test here; ResetStates and
    // OnChangeUsing both check first.
    const ShopDataP* skin = HoldingData().get();
    const bool owned = skin->IsOwned();
    const bool using_ = skin->IsUsing();
    // An owned skin shows either the use button or the in-use mark, and a skin not owned shows
    // neither.
    if (useButton) useButton->gameObject().SetActive(owned && !using_);
    if (usingGroup) usingGroup->SetActive(owned && using_);
}

void SkinItemP::OnClickUse() {
    // The use button shows for owned skins only; a press that slips through on a skin not owned does not
    // hand it out.
    if (HoldingData() && HoldingData()->IsOwned()) HoldingData()->Use();
}

void SkinItemP::OwnSkin() {
    // Held: owning raises events that may display the list again.
    const std::shared_ptr<ShopDataP> skin = HoldingData();
    if (!skin) return;
    skin->Own();
    // Reads the held skin afresh, so if owning it made the list display again, the entry shows its
    // present skin and not the one just obtained.
    ResetStates();
}

void SkinItemP::OnChangeUsing(const std::string& id, ShopDataP*) {
    const ShopDataP* skin = HoldingData().get();
    // Only changes in this skin's own catalogue count. All its entries redraw, not just the one
    // named, so the skin that was in use before loses its mark as well.
    if (!skin || !skin->Manager || id != skin->Manager->ID) return;
    ShowUse();
}

void SkinItemP::RegisterType() {
    engine::TypeRegistry::Component<SkinItemP>("SkinItemP")
        .Field("avatarImage", &SkinItemP::avatarImage)
        .Field("bgImage", &SkinItemP::bgImage)
        .Field("bgSprites", &SkinItemP::bgSprites)
        .Field("nameText", &SkinItemP::nameText)
        .Field("lockedGroup", &SkinItemP::lockedGroup)
        .Field("unlockedGroup", &SkinItemP::unlockedGroup)
        .Field("usingGroup", &SkinItemP::usingGroup)
        .Field("useButton", &SkinItemP::useButton)
        .Field("rewardButton", &SkinItemP::rewardButton);
}
