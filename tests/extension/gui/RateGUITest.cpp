/*
 * Drives the rating prompt through taps with the game clock stopped, and checks what listeners of
 * OnRate hear, which sprites the stars show and whether PlayerDatas marks the app as rated. The
 * fixture sets the time scale to 0 before a test body runs, so whatever the prompt does by time
 * must run on real time to pass. Taps come after OpenPrompt, which waits out the show animations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "extension/GameExtensions.h"
#include "extension/PlayerDatas.h"
#include "extension/gui/RateGUI.h"
#include "extension/gui/RateStar.h"
#include "tests/support/GuiTestWorld.h"

using VornExtension::GameExtensions;
using VornExtension::PlayerDatas;
using VornExtension::GUI::RateGUI;

namespace {

// The game's own rating prompt, opened while game time stands still.
class RateGUITest : public GuiTestWorld {
  protected:
    RateGUITest() {
        engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
        engine::Time::SetTimeScale(0.f);
    }

    // Opens the prompt and waits until it takes taps.
    RateGUI* OpenPrompt() {
        RateGUI* prompt = Controller().Open<RateGUI>();
        EXPECT_NE(prompt, nullptr);
        RunSeconds(0.5);
        EXPECT_TRUE(prompt->anim->group->interactable) << "its show animations are over";
        return prompt;
    }

    static std::string Star(int rank) { return "RateGUI/Panel/Stars/Star" + std::to_string(rank); }

    std::vector<int> rates;
    // Declared after `rates`, so it is destroyed first and the vector its callback fills outlives
    // it.
    engine::Subscription rated = RateGUI::OnRate.Add([this](int stars) { rates.push_back(stars); });
};

TEST_F(RateGUITest, TheFirstRatingOpportunityOpensThePrompt) {
    EXPECT_TRUE(GameExtensions::RateApp());
    auto* prompt = Controller().FindGUI("RateGUI");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->IsOpen());
    EXPECT_FALSE(log.HasLine("not available"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RateGUITest, ClosingWithoutAChoiceRatesZero) {
    RateGUI* prompt = OpenPrompt();
    ASSERT_TRUE(engine::UiQuery::Tap("RateGUI/Panel/closeButton"));
    EXPECT_EQ(rates, std::vector<int>{0});
    EXPECT_FALSE(prompt->IsOpen());
    // The prompt counts as closed right after the tap, but its object is expected to be inactive
    // only once the hide has had time to play.
    RunSeconds(1);
    EXPECT_FALSE(prompt->gameObject().ActiveSelf());
    EXPECT_FALSE(PlayerDatas::IsRatedApp());
}

TEST_F(RateGUITest, EnoughStarsOpenTheStoreHalfASecondOfRealTimeLater) {
    struct Case {
        int stars;
        bool store;
    };
    // Ratings of 4 and 5 lead to the store, 3 and 1 do not, so the limit lies between 3 and 4.
    // Alternating them shows up state left over from the opening before.
    for (const Case c : {Case{4, true}, Case{3, false}, Case{5, true}, Case{1, false}}) {
        // The 4-star round sets this flag, which would fail the 3-star round if it stayed.
        PlayerDatas::SetIsRatedApp(false);
        rates.clear();
        RateGUI* prompt = OpenPrompt();
        ASSERT_TRUE(engine::UiQuery::Tap(Star(c.stars)));
        EXPECT_EQ(rates, std::vector<int>{c.stars}) << "told at once";
        // Ranks count from 1 and the list from 0: with 3 stars, entries 0 to 2 are active and 3
        // and 4 are not.
        for (int rank = 1; rank <= 5; ++rank)
            EXPECT_EQ(prompt->stars[rank - 1]->starImage->sprite,
                      rank <= c.stars ? prompt->activeSprite : prompt->deactiveSprite)
                << c.stars << " stars, star " << rank;

        // The checks at 0.4 s and 0.6 s bracket the half-second delay.
        RunSeconds(0.4);
        EXPECT_FALSE(PlayerDatas::IsRatedApp()) << c.stars;
        EXPECT_TRUE(prompt->IsOpen()) << c.stars;
        RunSeconds(0.2);
        EXPECT_EQ(PlayerDatas::IsRatedApp(), c.store) << c.stars;
        EXPECT_FALSE(prompt->IsOpen()) << c.stars;
        RunSeconds(1);
    }
}

TEST_F(RateGUITest, ASecondChoiceBeforeTheCloseIsIgnored) {
    RateGUI* prompt = OpenPrompt();
    ASSERT_TRUE(engine::UiQuery::Tap(Star(3)));
    ASSERT_TRUE(engine::UiQuery::Tap(Star(5)));
    EXPECT_EQ(rates, std::vector<int>{3});
    // Entry 4 is the fifth star; it would be active had the second tap repainted the row.
    EXPECT_EQ(prompt->stars[4]->starImage->sprite, prompt->deactiveSprite);
    RunSeconds(1);
    // A rating of 5 would have set the flag, so the first choice alone decided.
    EXPECT_FALSE(PlayerDatas::IsRatedApp());

    // The next opening takes a choice again.
    OpenPrompt();
    ASSERT_TRUE(engine::UiQuery::Tap(Star(5)));
    EXPECT_EQ(rates, (std::vector<int>{3, 5}));
}

}  // namespace
