/*
 * Plays the in-game booster buttons by tapping them and checks the two ways a booster can start:
 * paid with coins or earned with a rewarded video. Each test starts from a running game, looks a
 * button up by its UI path, presses it or goes through the manager, and then compares the
 * manager's running boosters with what the button shows. The coin balance has to be set before the
 * press, because it decides which of the two ways the press takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/boosters/BoosterP.h"
#include "game/flow/DataManagerP.h"
#include "game/gui/BoosterButtonP.h"
#include "game/gui/RewardButtonP.h"
#include "tests/game/gui/InGameFixture.h"

namespace {

// The play screen's booster buttons, on a started game with the real booster manager.
class BoosterButtonTest : public InGameFixture {
  protected:
    void SetUp() override { StartGame(); }

    // Gives null both when the path finds no object and when the object has no BoosterButtonP, so
    // the tests assert on the result before they use it.
    static BoosterButtonP* Button(const std::string& name) {
        engine::GameObject* object = engine::UiQuery::Find("PlayGUIP/BoosterGroup/" + name);
        return object ? object->GetComponent<BoosterButtonP>() : nullptr;
    }
    // Asks the manager instead of reading the button's isUse, so that a test can hold the two
    // against each other.
    static bool Running(const BoosterButtonP& button) {
        return BoosterManagerP::Ins()->usingBoosterIDs.contains(button.booster->ID);
    }
    // The button needs a Use/Count child with a Text on it, since neither lookup is tested for
    // null.
    static std::string Count(const BoosterButtonP& button) {
        return engine::UiQuery::Find("PlayGUIP/BoosterGroup/" + button.gameObject().Name() + "/Use/Count")
            ->GetComponent<engine::Text>()
            ->text;
    }
    void Press(const BoosterButtonP& button) { Tap("PlayGUIP/BoosterGroup/" + button.gameObject().Name()); }
};

TEST_F(BoosterButtonTest, EachOfTheThreeBoostersHasAButtonPricedAndNamedForItsVideo) {
    for (const char* name : {"DoubleJumpButton", "HighJumpButton", "ShieldButton"}) {
        const BoosterButtonP* button = Button(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->booster) << name;
        EXPECT_TRUE(button->ContentProblems().empty()) << name;
        // This ID is also the name the rewarded video is requested under, which the video test
        // further down expects in the recorder.
        EXPECT_EQ(button->rewardButton->ID(), "use_booster_" + button->booster->ID) << name;
        EXPECT_EQ(button->rewardButton->price, button->booster->Price) << name;
        EXPECT_FALSE(button->isUse) << name;
        EXPECT_TRUE(button->unuseGroup->ActiveSelf()) << name;
        EXPECT_FALSE(button->useGroup->ActiveSelf()) << name;
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(BoosterButtonTest, PaidWithCoinsTheBoosterRunsItsTimeOnTheButtonAndCannotBePressedAgain) {
    BoosterButtonP* button = Button("DoubleJumpButton");
    ASSERT_NE(button, nullptr);
    const int price = button->booster->Price;
    // Five coins above the price make the deduction visible: exactly 5 must be left after the
    // press.
    DataManagerP::SetCoin(price + 5);
    ASSERT_TRUE(button->rewardButton->canBuy);

    Press(*button);
    EXPECT_TRUE(Running(*button));
    EXPECT_EQ(DataManagerP::Coin(), 5);
    EXPECT_TRUE(services.RewardedVideos().empty()) << "paid with coins, no video";
    EXPECT_TRUE(button->isUse);
    EXPECT_TRUE(button->useGroup->ActiveSelf());
    EXPECT_FALSE(button->unuseGroup->ActiveSelf());
    EXPECT_FALSE(button->rewardButton->Interactable());
    EXPECT_EQ(Count(*button), std::to_string(button->booster->TimeUse));

    RunSeconds(2.5);
    // With a TimeUse of 10, 7.5 seconds would remain here and the label would read 8, which is 10
    // - 2.
    EXPECT_EQ(Count(*button), std::to_string(button->booster->TimeUse - 2)) << "whole seconds rounded up";
    // The balance covers the price again, so an unchanged balance after the press shows that the
    // button refused, not that the coins ran short.
    DataManagerP::SetCoin(price);
    Press(*button);
    EXPECT_EQ(DataManagerP::Coin(), price) << "a running booster's button takes nothing";

    // Since 2.5 seconds have already run, another full TimeUse ends well past the booster's last
    // second.
    RunSeconds(static_cast<float>(button->booster->TimeUse));
    EXPECT_FALSE(Running(*button));
    EXPECT_FALSE(button->isUse);
    EXPECT_TRUE(button->unuseGroup->ActiveSelf());
    EXPECT_TRUE(button->rewardButton->Interactable());
}

TEST_F(BoosterButtonTest, WithoutTheCoinsAWatchedVideoStartsTheBoosterAndAClosedOneDoesNot) {
    BoosterButtonP* button = Button("HighJumpButton");
    ASSERT_NE(button, nullptr);
    // One coin short is enough to turn the reward button over to its ads group.
    DataManagerP::SetCoin(button->booster->Price - 1);
    EXPECT_TRUE(button->rewardButton->adsGroup->ActiveSelf());
    // The closed video comes first because it leaves the booster stopped. After a watched one the
    // running booster would block the second press.
    for (const bool watched : {false, true}) {
        // Drops the video recorded in the pass before, so the list compared below holds one entry
        // per pass.
        services.Clear();
        services.WatchVideos(watched);
        Press(*button);
        EXPECT_EQ(services.RewardedVideos(), std::vector<std::string>{"use_booster_" + button->booster->ID});
        EXPECT_EQ(Running(*button), watched) << (watched ? "watched" : "closed early");
        EXPECT_EQ(button->isUse, watched);
    }
    EXPECT_EQ(DataManagerP::Coin(), button->booster->Price - 1) << "a video costs no coins";
}

TEST_F(BoosterButtonTest, AnotherBoostersStartLeavesTheButtonAsItIs) {
    BoosterButtonP* shield = Button("ShieldButton");
    BoosterButtonP* doubleJump = Button("DoubleJumpButton");
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(doubleJump, nullptr);
    // The start goes through the manager and not through a press, so the button has to learn of it
    // from there, and the shield button must not take it for its own.
    BoosterManagerP::Ins()->UseBooster(doubleJump->booster);
    EXPECT_TRUE(doubleJump->isUse);
    EXPECT_FALSE(shield->isUse);
    EXPECT_TRUE(shield->rewardButton->Interactable());
}

}  // namespace
