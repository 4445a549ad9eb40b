/*
 * Builds the on-screen form of a HouseAd and connects its two buttons to it. Taps go to the ad's
 * Click and Close, and Update copies the ad's countdown text into the label. The view does not run
 * the countdown itself; AdNetwork's Tick advances it.
 */
#include "sdk/ads/HouseAdView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/HouseAd.h"

namespace sdk {

namespace {

using engine::Vector2;

// The size is relative to the anchors: {0, 0} between anchors 0 and 1 fills the parent, and a
// width of -80 leaves the title 80 units narrower than the canvas.
engine::RectTransform* AddRect(const char* name, engine::GameObject& parent, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Text* AddText(engine::GameObject& object, std::string text, int size, engine::Color color) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    // Text takes no touches, so a tap on the "X" reaches the button beneath it.
    label->raycastTarget = false;
    return label;
}

const char* Title(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Roomrun - watch to earn your reward";
        case AdFormat::AppOpen:
            return "Roomrun - welcome back";
        default:
            return "Roomrun - more rooms to run";
    }
}

}  // namespace

HouseAdView* HouseAdView::Create(std::shared_ptr<HouseAd> ad) {
    engine::GameObject* root = engine::GameObject::Create("HouseAd");
    engine::GameObject::DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    const engine::Color white{1.f, 1.f, 1.f, 1.f};

    // Added first, so the close button, a later sibling, lies above it and gets its own taps.
    engine::RectTransform* area = AddRect("clickArea", *root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    area->gameObject().AddComponent<engine::Image>()->color = engine::Color{0.07f, 0.08f, 0.12f, 0.97f};
    auto* areaButton = area->gameObject().AddComponent<engine::Button>();
    areaButton->transition = engine::Selectable::Transition::None;

    engine::RectTransform* title =
        AddRect("title", *root, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 60}, {-80, 80});
    AddText(title->gameObject(), Title(ad->Format()), 40, white);
    engine::RectTransform* countdown =
        AddRect("countdown", *root, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -40}, {-80, 60});

    engine::RectTransform* close =
        AddRect("closeButton", *root, {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {88, 88});
    close->gameObject().AddComponent<engine::Image>()->color = engine::Color{0.9f, 0.9f, 0.92f, 0.9f};
    auto* closeButton = close->gameObject().AddComponent<engine::Button>();
    engine::RectTransform* cross =
        AddRect("label", close->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddText(cross->gameObject(), "X", 44, engine::Color{0.1f, 0.1f, 0.12f, 1.f});

    auto* view = root->AddComponent<HouseAdView>();
    // Each handler holds its own share of the ad, so a tap can reach it even after AdNetwork has
    // let go. Both copies must be taken before `ad` is moved into the view below.
    view->clicked_ = areaButton->onClick.Add([ad] { ad->Click(); });
    view->closeClicked_ = closeButton->onClick.Add([ad] { ad->Close(); });
    view->ad_ = std::move(ad);
    // Filled from the ad right away, so the label is correct before the first Update.
    view->countdown_ = AddText(countdown->gameObject(), view->ad_->CountdownText(), 30, white);
    return view;
}

void HouseAdView::Update() {
    if (engine::Text* text = countdown_.Get()) text->text = ad_->CountdownText();
}

}  // namespace sdk
