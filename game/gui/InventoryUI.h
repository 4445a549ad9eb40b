#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Transform;
}
class InventoryItemUI;
class ItemData;
class JumpIcon;

// The heads-up strip of carried items (a key, a bomb): one pooled entry per item in stock, in a row. A
// collected item's icon grows where it was picked up and flies to its entry, which bounces as it lands; an
// item used up leaves the strip.
class InventoryUI : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "InventoryUI"; }

    // Resource path of the flying icon, loaded when the strip wakes unless one is authored.
    static constexpr const char* kIconTemplatePath = "Prefabs/JumpIcon";

    // Where entries live, in a line from its pivot.
    engine::Ref<engine::Transform> itemParent;
    // Copied (pooled) for new entries.
    engine::Ref<InventoryItemUI> itemTemplate;
    engine::Ref<JumpIcon> iconTemplate;
    // Where a collected item's icon appears.
    engine::Ref<engine::Transform> collectPoint;
    // Real seconds the icon flies to its entry, after it has grown.
    float timeCollect = 0.6f;
    // Canvas units from one entry's centre to the next: a row to the right, or a column down with (0, -y).
    engine::Vector2 spacing{120.f, 0.f};
    // The line is centred on the parent's pivot (a strip at the top middle grows both ways); otherwise the
    // first entry sits on it.
    bool centred = true;
    // Entries in display order.
    std::vector<engine::Ref<InventoryItemUI>> items;

    void OnCollectItem(ItemData* item, int quantity);
    void OnConsumeItem(ItemData* item, int quantity);
    // The entry of the item with this ID; null when it has none.
    InventoryItemUI* Find(const ItemData& item) const;
    // Icons on their way to an entry.
    int Flying() const { return flying; }

    void Awake() override;
    void Start() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    InventoryItemUI* CreateItem(ItemData* item);
    void FlyIcon(InventoryItemUI& entry);
    // Puts the entries in a row again after one left.
    void LayOut();

    int flying = 0;
    engine::Subscription collected;
    engine::Subscription consumed;
};
