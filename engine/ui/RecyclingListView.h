#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {

class GameObject;
class RectTransform;
class ScrollRect;

// A long vertical list in a ScrollRect on the same object that makes only the rows it shows: rows are
// copies of `itemPrefab` stacked from the content's top, and as the list scrolls, rows that leave the
// viewport are filled again for the indices that come into it. The content's height follows the count.
class RecyclingListView : public Component {
  public:
    static void RegisterType();

    // Fills a row for the item at `index`.
    using FillItem = std::function<void(GameObject& row, int index)>;

    const char* TypeName() const override { return "RecyclingListView"; }

    // The row template; its height is the row height unless `itemHeight` is above 0.
    Ref<GameObject> itemPrefab;
    float itemHeight = 0.f;
    // Canvas units between rows, and before the first and after the last.
    float spacing = 0.f;
    float paddingTop = 0.f;
    float paddingBottom = 0.f;

    // Shows `count` items, filled by `fill`, from the top of the list.
    void Show(int count, FillItem fill);
    // Changes the count, keeping the scroll position where it can; rows shown are filled again.
    void SetCount(int count);
    int Count() const { return count_; }
    // Fills every row shown again.
    void Refresh();
    // Scrolls so that the item's row is at the top of the viewport (as far as the list goes).
    void ScrollToIndex(int index);

    // The row showing `index`, or null when that item is not in view.
    GameObject* ItemAt(int index) const;
    // The rows in view with their indices, top first.
    std::vector<std::pair<int, GameObject*>> VisibleItems() const;
    // Rows made so far (shown and spare).
    int RowCount() const { return static_cast<int>(rows_.size()); }
    float RowHeight() const;

    void LateUpdate() override;

  private:
    struct Row {
        Ref<GameObject> object;
        int index = -1;  // -1: spare
    };

    ScrollRect* Scroll() const;
    // Listens to the scroll rect once it and the template are there; false until then.
    bool Hook();
    void UpdateContentSize();
    void UpdateRows(bool refill);
    float RowTop(int index) const;

    std::vector<Row> rows_;
    int count_ = 0;
    FillItem fill_;
    Subscription scrolled_;
    bool hooked_ = false;
};

}  // namespace engine
