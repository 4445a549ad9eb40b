/*
 * Shows a long list with a small set of row objects that are reused as the content scrolls. Show
 * and SetCount size the content for the whole count, and UpdateRows then maps the viewport into
 * the content's units, frees rows outside it and places and fills rows for the indices inside.
 * UpdateRows runs from the scroll event, from LateUpdate and from the public calls, so it is
 * written to be repeated: without a refill it leaves rows that are still in view alone. A row with
 * index -1 is a spare.
 */
#include "engine/ui/RecyclingListView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecyclingListView::Scroll() const {
    ScrollRect* scroll = gameObject().GetComponent<ScrollRect>();
    return scroll && scroll->content ? scroll : nullptr;
}

float RecyclingListView::RowHeight() const {
    // A set height wins over the template's own. Without either the result is 0.
    if (itemHeight > 0.f) return itemHeight;
    const GameObject* prefab = itemPrefab.Get();
    const RectTransform* rect = prefab ? prefab->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->LocalRect().height : 0.f;
}

bool RecyclingListView::Hook() {
    // Called from each update, so the listener must be added just once. Until the ScrollRect and
    // template exist nothing is remembered and the next call tries again.
    if (hooked_) return true;
    ScrollRect* scroll = Scroll();
    if (!scroll || !itemPrefab) return false;
    // A row template kept inside the content is a pattern, not a row.
    if (itemPrefab->transform().IsChildOf(scroll->content->transform())) itemPrefab->SetActive(false);
    scrolled_ = scroll->onValueChanged.Add([this](Vector2) { UpdateRows(false); });
    hooked_ = true;
    return true;
}

void RecyclingListView::Show(int count, FillItem fill) {
    if (!Hook())
        Log::Error(
            fmt::format("RecyclingListView on '{}': needs a ScrollRect with a content rectangle on the same "
                        "object and an itemPrefab; the list stays empty",
                        gameObject().Path()));
    // Stored before the scroll position is touched, because the scroll event can already fill
    // rows.
    fill_ = std::move(fill);
    count_ = std::max(count, 0);
    // Every row shown is filled afresh, once, wherever the scroll lands.
    for (Row& row : rows_)
        row.index = -1;
    // The height has to match the new count before the list is scrolled to its top.
    UpdateContentSize();
    if (ScrollRect* scroll = Scroll()) {
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.f);
    }
    // Fills whatever the scroll event did not. Passing false keeps rows that it has already filled
    // from being filled twice.
    UpdateRows(false);
}

void RecyclingListView::SetCount(int count) {
    count_ = std::max(count, 0);
    UpdateContentSize();
    // Refills rows that stay in view, since their items may differ under the same indices.
    UpdateRows(true);
}

void RecyclingListView::Refresh() {
    UpdateRows(true);
}

void RecyclingListView::ScrollToIndex(int index) {
    ScrollRect* scroll = Scroll();
    if (!scroll) return;
    const float pitch = RowHeight() + spacing;
    const float contentHeight = scroll->content->Rect().height;
    RectTransform* view =
        scroll->viewport ? scroll->viewport.Get() : gameObject().GetComponent<RectTransform>();
    const float room = contentHeight - (view ? view->Rect().height : 0.f);
    // Distance from the content's top to the row's top. The index is clamped to the list, and an
    // empty list uses 0.
    const float offset =
        paddingTop + pitch * static_cast<float>(std::clamp(index, 0, std::max(count_ - 1, 0)));
    scroll->StopMovement();
    // Position 1 is the top and 0 the bottom. With content 1000, view 200 and offset 200, room is
    // 800 and the result 0.75; an offset of 900 is cut to 0, the end of the list. Content that
    // fits the view stays at 1, which also avoids a division by zero.
    scroll->SetVerticalNormalizedPosition(room > 0.f ? 1.f - std::min(offset / room, 1.f) : 1.f);
}

GameObject* RecyclingListView::ItemAt(int index) const {
    for (const Row& row : rows_)
        if (row.index == index && row.object) return row.object.Get();
    return nullptr;
}

std::vector<std::pair<int, GameObject*>> RecyclingListView::VisibleItems() const {
    std::vector<std::pair<int, GameObject*>> visible;
    for (const Row& row : rows_)
        if (row.index >= 0 && row.object) visible.emplace_back(row.index, row.object.Get());
    // Pairs sort by index first, and no two rows share one, so this is list order.
    std::sort(visible.begin(), visible.end());
    return visible;
}

void RecyclingListView::UpdateContentSize() {
    ScrollRect* scroll = Scroll();
    if (!scroll) return;
    const float rows = static_cast<float>(count_);
    // There is one gap fewer than rows, and none for an empty list. Three rows of 40 with spacing
    // 10 and paddings of 5 need 10 + 120 + 20 = 150.
    const float height =
        paddingTop + paddingBottom + RowHeight() * rows + spacing * std::max(rows - 1.f, 0.f);
    scroll->content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

float RecyclingListView::RowTop(int index) const {
    // Negative because y points up and rows go down from the content's top: with padding 5, height
    // 40 and spacing 10, row 2 starts at -105.
    return -paddingTop - (RowHeight() + spacing) * static_cast<float>(index);
}

void RecyclingListView::LateUpdate() {
    // Catches changes that come without a scroll event, such as a resized viewport or a template
    // assigned later.
    UpdateRows(false);
}

void RecyclingListView::UpdateRows(bool refill) {
    if (!Hook()) return;
    ScrollRect* scroll = Scroll();
    RectTransform& content = *scroll->content;
    RectTransform* view =
        scroll->viewport ? scroll->viewport.Get() : gameObject().GetComponent<RectTransform>();
    if (!view) return;

    // The viewport's span in the content's units, measured down from the content's top edge.
    const UiRect area = content.Rect();
    const float contentTop = area.y + area.height;
    float viewLow = 0.f;
    float viewHigh = 0.f;
    bool first = true;
    // Taking the extremes of all four corners keeps the span right when the view is scaled or
    // turned relative to the content.
    for (const Vector3& corner : view->WorldCorners()) {
        const float y = content.transform().InverseTransformPoint(corner).y - contentTop;
        viewLow = first ? y : std::min(viewLow, y);
        viewHigh = first ? y : std::max(viewHigh, y);
        first = false;
    }
    const float height = RowHeight();
    const float pitch = height + spacing;
    auto visible = [&](int index) {
        const float top = RowTop(index);
        // Strict comparisons: a row that merely touches the edge of the view does not count.
        return index >= 0 && index < count_ && top > viewLow && top - height < viewHigh;
    };

    // Rows that left the view become spares; those not reused below are hidden at the end.
    std::erase_if(rows_, [](const Row& row) { return !row.object; });
    for (Row& row : rows_)
        if (row.index >= 0 && !visible(row.index)) row.index = -1;
    // Narrows the loop to the indices near the view, so its cost does not grow with the count.
    // With padding 5, pitch 50 and a view from -120 down to -320, the range is 2 to 6. It can
    // include a row of which only the gap below is in view, hence the visible() test in the loop.
    // A pitch of 0 or less gives an empty range.
    const int firstIndex =
        pitch > 0.f ? std::max(0, static_cast<int>(std::floor((-paddingTop - viewHigh) / pitch))) : 0;
    const int lastIndex =
        pitch > 0.f ? std::min(count_ - 1, static_cast<int>(std::floor((-paddingTop - viewLow) / pitch)))
                    : -1;

    for (int index = firstIndex; index <= lastIndex; ++index) {
        if (!visible(index)) continue;
        GameObject* shown = ItemAt(index);
        const bool fresh = shown == nullptr;
        if (fresh) {
            const auto spare =
                std::find_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.index < 0; });
            // A new object is made only when no spare is left, so the pool grows to the largest
            // number of rows needed at once.
            if (spare != rows_.end()) {
                spare->index = index;
                shown = spare->object.Get();
            } else {
                shown = Instantiate(*itemPrefab, &content.transform());
                rows_.push_back(Row{Ref<GameObject>(shown), index});
            }
            RectTransform* rect = shown->GetComponent<RectTransform>();
            if (!rect) rect = shown->AddComponent<RectTransform>();
            // Anchors and pivot go to the top edge vertically, which makes the anchored y the
            // row's top, as RowTop expects. The horizontal values stay as the template has them.
            // Anchors come before the size, whose calculation reads them.
            rect->SetAnchors({rect->AnchorMin().x, 1.f}, {rect->AnchorMax().x, 1.f});
            rect->SetPivot({rect->Pivot().x, 1.f});
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, RowTop(index)});
            shown->SetActive(true);
        }
        // Runs after the row is sized, placed and active, so the callback gets it in its final
        // state.
        if ((fresh || refill) && fill_) fill_(*shown, index);
    }
    // Hiding waits until now so that a spare reused in this pass is not switched off and on again.
    for (const Row& row : rows_)
        if (row.index < 0 && row.object && row.object->ActiveSelf()) row.object->SetActive(false);
}

void RecyclingListView::RegisterType() {
    TypeRegistry::Component<RecyclingListView>("RecyclingListView")
        .Field("itemPrefab", &RecyclingListView::itemPrefab)
        .Field("itemHeight", &RecyclingListView::itemHeight)
        .Field("spacing", &RecyclingListView::spacing)
        .Field("paddingTop", &RecyclingListView::paddingTop)
        .Field("paddingBottom", &RecyclingListView::paddingBottom);
}

}  // namespace engine
