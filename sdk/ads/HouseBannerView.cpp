/*
 * Builds a clickable strip from plain engine UI objects and recolours it later on. Create makes a
 * root canvas kept across scene loads, hangs the strip and its text label below it, and adds the
 * view component last, once the image and button it must hold exist. The number behind the
 * position decides the layout, through Placement.
 */
#include "sdk/ads/HouseBannerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk {

namespace {

constexpr float kSideWidth = 640.f;  // canvas units of a banner placed at a side

// Anchor x of the position's column (-1: centred across the width) and anchor y of its row.
void Placement(BannerPosition position, float& x, float& y) {
    // Relies on positions being numbered row by row, three to a row: 5 gives column 2 and row 1,
    // so x = 1 and y = 0.5.
    const int index = static_cast<int>(position);
    const int column = index % 3;
    const int row = index / 3;
    x = column == 1 ? -1.f : static_cast<float>(column) * 0.5f;
    y = 1.f - static_cast<float>(row) * 0.5f;
}

}  // namespace

HouseBannerView* HouseBannerView::Create(BannerPosition position, engine::Color background,
                                         std::function<void()> onClick) {
    engine::GameObject* root = engine::GameObject::Create("HouseBanner");
    engine::GameObject::DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;

    float x = 0, y = 0;
    Placement(position, x, y);
    engine::GameObject* strip = engine::GameObject::Create("bannerButton", &root->transform());
    auto* rect = strip->AddComponent<engine::RectTransform>();
    if (x < 0) {
        // With anchors at both sides the width delta is added to the parent's width, so 0 means
        // exactly as wide.
        rect->SetAnchors({0, y}, {1, y});
        rect->SetSizeDelta({0, kHeight});
    } else {
        rect->SetAnchors({x, y}, {x, y});
        rect->SetSizeDelta({kSideWidth, kHeight});
    }
    // The pivot equals the anchor, so a zero offset keeps the strip flush with its edge; a centred
    // strip takes 0.5 in place of the -1 marker.
    rect->SetPivot({x < 0 ? 0.5f : x, y});
    rect->SetAnchoredPosition({0, 0});
    auto* image = strip->AddComponent<engine::Image>();
    image->color = background;
    auto* button = strip->AddComponent<engine::Button>();
    button->transition = engine::Selectable::Transition::None;

    engine::GameObject* labelObject = engine::GameObject::Create("label", &strip->transform());
    auto* labelRect = labelObject->AddComponent<engine::RectTransform>();
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    auto* label = labelObject->AddComponent<engine::Text>();
    label->text = "Roomrun - run every room";
    label->fontSize = 30;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = engine::Color{0.95f, 0.85f, 0.2f, 1.f};
    label->raycastTarget = false;

    auto* view = root->AddComponent<HouseBannerView>();
    view->image_ = image;
    view->clicked_ = button->onClick.Add(std::move(onClick));
    return view;
}

void HouseBannerView::SetBackground(engine::Color background) {
    // Without a live image the call does nothing.
    if (engine::Image* image = image_.Get()) image->color = background;
}

}  // namespace sdk
