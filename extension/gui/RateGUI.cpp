/*
 * Collects one rating per opening. SetUp numbers the stars and routes their taps to OnSelect,
 * which locks the choice, repaints the row, schedules the close and raises OnRate straight away,
 * without waiting for the delay.
 */
#include "extension/gui/RateGUI.h"

#include "engine/render/Sprite.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "extension/GameExtensions.h"
#include "extension/gui/RateStar.h"

namespace VornExtension::GUI {

engine::StaticEvent<int> RateGUI::OnRate;

void RateGUI::SetUp() {
    BasePopupGUI::SetUp();
    for (size_t i = 0; i < stars.size(); ++i) {
        RateStar* star = stars[i].Get();
        if (!star) continue;
        // Ranks start at 1 while indices start at 0; OnSelect relies on this offset when it
        // repaints the stars.
        star->SetStar(static_cast<int>(i) + 1);
        star->SetSprite(deactiveSprite);
        star->OnSelect = [this](int rank) { OnSelect(rank); };
    }
    // Unlike the base's closeButtons, this button also reports a rating of 0.
    if (closeButton) closeClicked_ = closeButton->onClick.Add(this, &RateGUI::OnClickClose);
}

void RateGUI::Open() {
    BasePopupGUI::Open();
    rated = false;
}

void RateGUI::OnClickClose() {
    Close();
    OnRate.Invoke(0);
}

void RateGUI::OnSelect(int star) {
    // The prompt stays up during the delay, so later taps are ignored until Open clears the flag.
    if (rated) return;
    rated = true;
    // A choice of 3 lights indices 0, 1 and 2 and dims the rest.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetSprite(static_cast<int>(i) < star ? activeSprite : deactiveSprite);
    closing_ = engine::Tweens::DelayedCall(
                   timeDelayClose,
                   [this, star] {
                       // With minStar at 4, a choice of 4 opens the store before closing, while 3
                       // just closes.
                       if (star >= minStar) GameExtensions::OpenGoogleStore();
                       Close();
                   },
                   true)
                   .SetTarget(this);
    OnRate.Invoke(star);
}

void RateGUI::RegisterType() {
    engine::TypeRegistry::Component<RateGUI>("RateGUI")
        .Base<BasePopupGUI>()
        .Field("timeDelayClose", &RateGUI::timeDelayClose)
        .Field("minStar", &RateGUI::minStar)
        .Field("activeSprite", &RateGUI::activeSprite)
        .Field("deactiveSprite", &RateGUI::deactiveSprite)
        .Field("stars", &RateGUI::stars)
        .Field("closeButton", &RateGUI::closeButton);
}

}  // namespace VornExtension::GUI
