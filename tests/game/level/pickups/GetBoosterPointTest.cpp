/*
 * Walks the player in and out of booster pickup points and checks when a gift is offered, when the
 * booster starts and when the point disappears. The fixture places a point, assigns its booster
 * and runs one frame; the tests then move the player and read the requests and events that the
 * services recorded. Gifts go unanswered or declined until a test calls AnswerGifts(true).
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/boosters/BoosterP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/level/pickups/GetBoosterPointP.h"
#include "game/player/PlayerP.h"
#include "tests/game/level/pickups/PickupWorld.h"

using Strings = std::vector<std::string>;

namespace {

class GetBoosterPointTest : public PickupWorld {
  protected:
    // A booster point of the content's prefab offering the asset at `booster`, started.
    GetBoosterPointP* Point(const std::string& booster, float z) {
        auto* point = Place("Prefabs/Pickups/BoosterPoint", {0.f, 0.f, z})->GetComponent<GetBoosterPointP>();
        point->booster = Load<BoosterP>(booster);
        // The booster has to be assigned before this frame, because the point starts in it and
        // puts up the booster's model then.
        engine.Tick();
        return point;
    }
};

TEST_F(GetBoosterPointTest, ADeclinedOfferGrantsNothingAndReopensOnReentryUntilAWatchedOneStartsTheBooster) {
    GetBoosterPointP* point = Point("Datas/Boosters/DoubleJump", 6.f);
    EXPECT_EQ(point->modelParent->ChildCount(), 1) << "the booster's model stands on the pedestal";
    const std::string id = point->booster->ID;

    Enter(point->gameObject());
    EXPECT_EQ(services.Gifts(), Strings{id});
    EXPECT_FALSE(player->DoubleJumpOn);
    EXPECT_TRUE(point->gameObject().ActiveSelf());
    Leave();
    Enter(point->gameObject());
    EXPECT_EQ(services.Gifts(), (Strings{id, id})) << "every entry offers it again";

    // The player still stands in the point from the second entry, so he has to leave and come back
    // for the third request, the one that is granted.
    services.AnswerGifts(true);
    Leave();
    Enter(point->gameObject());
    EXPECT_TRUE(player->DoubleJumpOn);
    EXPECT_EQ(services.Events("use_booster"), Strings{"use_booster (id=" + id + ", view=tps)"});
    EXPECT_FALSE(point->gameObject().ActiveSelf()) << "taken once per loading of the scene";
    // The point is inactive by now, so passing over the same spot sends no fourth request and the
    // count stays at 3.
    Leave();
    Enter(point->gameObject());
    EXPECT_EQ(services.Gifts().size(), 3u);
}

TEST_F(GetBoosterPointTest, APointGoesWhenItsBoosterStartsFromAnywhere) {
    GetBoosterPointP* doubleJump = Point("Datas/Boosters/DoubleJump", 6.f);
    GetBoosterPointP* highJump = Point("Datas/Boosters/HighJump", 10.f);
    GetBoosterPointP* shield = Point("Datas/Boosters/Shield", 14.f);

    boosters->UseBooster(doubleJump->booster);  // as a heads-up booster button does
    EXPECT_FALSE(doubleJump->gameObject().ActiveSelf());
    EXPECT_TRUE(highJump->gameObject().ActiveSelf());
    EXPECT_TRUE(shield->gameObject().ActiveSelf());

    // Reviving starts the Shield booster without a UseBooster call from the test, so the shield's
    // point goes too, while the HighJump point stays because its booster never started.
    player->Die(true);
    gameplay->Revive();
    EXPECT_FALSE(shield->gameObject().ActiveSelf()) << "the revive shield is the same booster";
    EXPECT_TRUE(highJump->gameObject().ActiveSelf());

    RunSeconds(doubleJump->booster->TimeUse + 1.0);
    EXPECT_FALSE(doubleJump->gameObject().ActiveSelf()) << "nothing shows it again";
}

}  // namespace
