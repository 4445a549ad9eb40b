#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"

namespace VornExtension::GUI {

// Shows a list of data values, one entry (an ItemView<Z> component T) per value, under itemParent. Entries
// are made from itemPrefab when the list grows and are never destroyed: a shorter list hides the rest and
// keeps them as spares for the next display. A derived list registers the fields and fills the hooks.
template <class T, class Z>
class ListItemView : public engine::Component {
  public:
    // Copied for each new entry (kept inactive outside itemParent, so it is never an entry itself).
    engine::Ref<T> itemPrefab;
    // Where the entries live.
    engine::Ref<engine::Transform> itemParent;
    // Hidden spare entries.
    std::vector<engine::Ref<T>> unuseItems;
    // The entries in display order.
    std::vector<engine::Ref<T>> usingItems;

    const std::vector<engine::Ref<T>>& UsingItems() const { return usingItems; }

    std::vector<engine::FieldProblem> ContentProblems() const override {
        std::vector<engine::FieldProblem> problems;
        if (!itemPrefab) problems.push_back({"itemPrefab", "no entry template: set it to the entry to copy"});
        if (!itemParent)
            problems.push_back({"itemParent", "no parent for the entries: set it to their container"});
        return problems;
    }

    // Every entry already under itemParent is a spare.
    void Awake() override {
        if (!itemParent) return;
        for (int i = 0; i < itemParent->ChildCount(); ++i)
            if (T* item = itemParent->GetChild(i)->gameObject().template GetComponent<T>())
                AddUnuseItem(*item);
    }

    void Display(const std::vector<Z>& datas) {
        for (const engine::Ref<T>& spare : unuseItems)
            if (spare) usingItems.push_back(spare);
        unuseItems.clear();
        std::erase_if(usingItems, [](const engine::Ref<T>& item) { return !item; });
        while (usingItems.size() < datas.size()) {
            T* item = Spawn();
            if (!item) break;
            OnItemSpawned(*item);
            usingItems.emplace_back(item);
        }
        for (size_t i = 0; i < usingItems.size(); ++i) {
            T& item = *usingItems[i];
            if (i < datas.size()) {
                item.gameObject().SetActive(true);
                item.SetData(datas[i], static_cast<int>(i));
                OnItemDisplayed(item, static_cast<int>(i));
            } else {
                item.gameObject().SetActive(false);
            }
        }
        while (usingItems.size() > datas.size()) {
            unuseItems.push_back(usingItems.back());
            usingItems.pop_back();
        }
        OnDisplay();
    }

    void AddUseItem(T& item) {
        item.transform().SetParent(itemParent.Get(), false);
        usingItems.emplace_back(&item);
        item.gameObject().SetActive(true);
    }
    void AddUnuseItem(T& item) {
        item.transform().SetParent(itemParent.Get(), false);
        unuseItems.emplace_back(&item);
        item.gameObject().SetActive(false);
    }
    // Refreshes every entry in use.
    void ResetView() {
        for (const engine::Ref<T>& item : usingItems)
            if (item) item->ResetView();
    }

  protected:
    virtual void OnDisplay() {}
    virtual void OnItemSpawned(T&) {}
    virtual void OnItemDisplayed(T&, int) {}

  private:
    // A plain copy of the template under itemParent; null (the list shows fewer entries, and the content
    // check names the field) without a template.
    T* Spawn() {
        if (!itemPrefab || !itemParent) return nullptr;
        engine::GameObject* copy = engine::Instantiate(itemPrefab->gameObject(), itemParent.Get());
        return copy ? copy->template GetComponent<T>() : nullptr;
    }
};

}  // namespace VornExtension::GUI
