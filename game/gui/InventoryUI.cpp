/*
 * Keeps a row of pooled entries in step with the items the player owns. Start makes entries for
 * what is already owned and listens for collect and consume events. Collecting finds or creates an
 * entry, updates its count and flies an icon to it; consuming lowers the count or removes the
 * entry at zero. Counts are read from the item and not summed from the event amounts, so they
 * cannot drift apart. Adding or removing an entry ends in LayOut, which closes gaps and places the
 * row.
 */
#include "game/gui/InventoryUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "extension/PoolObjects.h"
#include "extension/animation/SpringAnimation.h"
#include "game/data/ItemData.h"
#include "game/data/ListItemData.h"
#include "game/flow/DataManagerP.h"
#include "game/gui/InventoryItemUI.h"
#include "game/gui/JumpIcon.h"

void InventoryUI::Awake() {
    if (iconTemplate) return;
    if (const engine::GameObject* prefab = engine::Resources::LoadPrefab(kIconTemplatePath))
        iconTemplate = engine::Ref<JumpIcon>(const_cast<JumpIcon*>(prefab->GetComponent<JumpIcon>()));
}

void InventoryUI::Start() {
    // Subscribed before the early return below, so items collected later still get an entry when
    // there is no item list at start.
    collected =
        ItemData::OnCollect.Add([this](ItemData* item, int quantity) { OnCollectItem(item, quantity); });
    consumed =
        ItemData::OnConsume.Add([this](ItemData* item, int quantity) { OnConsumeItem(item, quantity); });
    const DataManagerP* data = DataManagerP::Ins();
    if (!data || !data->Items) return;
    // Entries made now show their count from the start, not only after the next change.
    for (const auto& item : data->Items->OwnedItems())
        if (InventoryItemUI* entry = CreateItem(item.get())) entry->SetQuantity(item->Quantity());
}

InventoryItemUI* InventoryUI::Find(const ItemData& item) const {
    // Compared by ID and not by address, so two objects with the same ID share one entry.
    // References whose entry is gone are skipped.
    for (const auto& entry : items)
        if (entry && entry->Data() && entry->Data()->HasSameID(item.ID)) return entry.Get();
    return nullptr;
}

// Returns null when there is no template or nothing could be spawned, which callers must test. The
// count is left for the caller to write.
InventoryItemUI* InventoryUI::CreateItem(ItemData* item) {
    if (!itemTemplate) return nullptr;
    engine::Transform* parent = itemParent ? itemParent.Get() : &transform();
    InventoryItemUI* entry = VornExtension::PoolObjects::Ins()->Spawn(*itemTemplate, parent);
    if (!entry) return nullptr;
    entry->transform().SetLocalScale(engine::Vector3{1.f});
    entry->SetUp(item);
    items.emplace_back(entry);
    // The list holds references, not the entries themselves, so the pointer returned below stays
    // good even if LayOut shifts the list.
    LayOut();
    return entry;
}

void InventoryUI::OnCollectItem(ItemData* item, int /*quantity*/) {
    if (!item) return;
    InventoryItemUI* entry = Find(*item);
    // Picking up more of an item already shown reuses its entry.
    if (!entry) entry = CreateItem(item);
    if (!entry) return;
    // The count changes at once, while the icon is still on its way.
    entry->SetQuantity(item->Quantity());
    FlyIcon(*entry);
}

void InventoryUI::FlyIcon(InventoryItemUI& entry) {
    JumpIcon* icon =
        iconTemplate ? VornExtension::PoolObjects::Ins()->Spawn(*iconTemplate, &transform()) : nullptr;
    if (!icon) {
        // With no icon to fly, the bounce that would mark its landing plays right away.
        if (entry.springAnim) entry.springAnim->Play({});
        return;
    }
    if (ItemData* item = entry.Data(); item && !item->Avatar.empty())
        icon->SetIcon(engine::Resources::LoadAsset<engine::Sprite>(item->Avatar), true);
    engine::Transform& moved = icon->transform();
    moved.SetPosition(collectPoint ? collectPoint->Position() : transform().Position());
    // The icon starts at nothing and grows to full size in half a second before it moves off.
    moved.SetLocalScale(engine::Vector3{0.f});
    ++flying;
    // The flight outlasts this call, and either object may be gone by the time a callback runs, so
    // both are held as references that can be tested.
    const engine::Ref<JumpIcon> flown(icon);
    const engine::Ref<InventoryItemUI> target(&entry);
    // The entry may move (another leaves the strip) while the icon grows: its place is read when the flight
    // starts.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(moved, 1.f, 0.5f).SetEase(engine::Ease::OutBack))
        .AppendCallback([flown, target, this] {
            if (!flown) return;
            // If the entry has been destroyed, the icon stays where it is for the length of the
            // move, so the completion below still runs and recycles it.
            const engine::Vector3 end =
                target ? target->transform().Position() : flown->transform().Position();
            // This tween is not part of the sequence that starts it, so it has to set real time
            // and its target for itself.
            engine::Tweens::Move(flown->transform(), end, timeCollect)
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true)
                .SetTarget(this)
                .OnComplete([flown, target, this] {
                    --flying;
                    if (target && target->springAnim) target->springAnim->Play({});
                    if (flown) flown->Recyle();
                });
        })
        .SetUpdate(true)
        .SetTarget(this);
}

void InventoryUI::OnConsumeItem(ItemData* item, int /*quantity*/) {
    if (!item) return;
    InventoryItemUI* entry = Find(*item);
    if (!entry) return;
    // Relies on the item having lowered its quantity before it raises the event; a count read too
    // early would keep a used-up entry on the strip.
    const int left = item->Quantity();
    if (left != 0) {
        entry->SetQuantity(left);
        return;
    }
    // Taken off the list before it is recycled, so a later pickup of the same item makes a new
    // entry instead of finding this one.
    std::erase_if(items, [entry](const engine::Ref<InventoryItemUI>& held) { return held.Get() == entry; });
    entry->Recyle();
    LayOut();
}

void InventoryUI::LayOut() {
    // Has to come first, because the loop below uses each entry without testing it.
    std::erase_if(items, [](const engine::Ref<InventoryItemUI>& entry) { return !entry; });
    // Centred, three entries start at -1 and stand at -1, 0 and 1 times the spacing, and two stand
    // at -0.5 and 0.5; otherwise the first stands at 0. The empty list is handled apart because
    // the size is unsigned and 0 - 1 would wrap to a huge number.
    const float offset = centred ? -0.5f * static_cast<float>(items.empty() ? 0 : items.size() - 1) : 0.f;
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Vector2 place = spacing * (offset + static_cast<float>(i));
        // An entry without a RectTransform gets the same place as a local position.
        if (auto* rect = items[i]->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(place);
        else
            items[i]->transform().SetLocalPosition({place.x, place.y, 0.f});
    }
}

std::vector<engine::FieldProblem> InventoryUI::ContentProblems() const {
    // Only the entry template is required: the parent and the collect point fall back to this
    // object, and a missing icon just skips the flight.
    if (!itemTemplate) return {{"itemTemplate", "no entry to copy: set it to an InventoryItemUI template"}};
    return {};
}

void InventoryUI::RegisterType() {
    engine::TypeRegistry::Component<InventoryUI>("InventoryUI")
        .Field("itemParent", &InventoryUI::itemParent)
        .Field("itemTemplate", &InventoryUI::itemTemplate)
        .Field("iconTemplate", &InventoryUI::iconTemplate)
        .Field("collectPoint", &InventoryUI::collectPoint)
        .Field("timeCollect", &InventoryUI::timeCollect)
        .Field("spacing", &InventoryUI::spacing)
        .Field("centred", &InventoryUI::centred);
}
