/*
 * Plays the skin shop through its opened screen and compares what the entries show with the
 * catalogue and the player's stored state. A tap on an entry's button changes ownership, coins or
 * the skin in use, and the entries are then expected to follow without the shop being reopened.
 * Catalogue and store are shared by the rows of a test, so the purchase test puts them back before
 * each row. The last test drives the list directly to check how it reuses entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ListShopDataP.h"
#include "game/data/ShopDataP.h"
#include "game/flow/DataManagerP.h"
#include "game/gui/RewardButtonP.h"
#include "game/gui/SelectSkinListP.h"
#include "game/gui/SkinGUIP.h"
#include "game/gui/SkinItemP.h"
#include "tests/game/gui/InGameFixture.h"

namespace {

// The game's skin shop over the flow fixtures' catalogue: red (owned and in use from the start), blue and
// green (locked, not owned).
class SkinShopTest : public InGameFixture {
  protected:
    void SetUp() override { StartGame(); }

    SkinGUIP* OpenShop() {
        Services::OpenScreen("SkinGUIP");
        // One frame passes after opening, so the entries are ready before a test taps or reads
        // them.
        engine.Tick();
        return Screen<SkinGUIP>("SkinGUIP");
    }
    static std::shared_ptr<ListShopDataP> Skins() { return Data()->ShopSkins; }
    static std::shared_ptr<ShopDataP> Skin(const std::string& id) { return Skins()->GetData(id); }
    SkinItemP& Entry(const std::string& id) {
        for (const auto& item : Screen<SkinGUIP>("SkinGUIP")->list->UsingItems())
            if (item && item->HoldingData()->ID == id) return *item;
        // A function that returns a reference cannot use a fatal assertion, so the failure is
        // recorded and the first entry stands in to let the caller go on.
        ADD_FAILURE() << "no entry shows " << id;
        return *Screen<SkinGUIP>("SkinGUIP")->list->UsingItems().front();
    }
    // A part that is not set counts as hidden. References to game objects take the overload below,
    // since a plain function wins over a template for the same argument type.
    static bool Shown(const auto& part) { return part && part->gameObject().ActiveSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& group) { return group && group->ActiveSelf(); }
    // "reward", "use" or "using": the one control the entry shows, "" when not exactly one.
    static std::string Control(const SkinItemP& entry) {
        const bool reward = Shown(entry.rewardButton), use = Shown(entry.useButton),
                   using_ = Shown(entry.usingGroup);
        // Two controls shown at once add up to 2 and give "", so an overlap fails the comparison
        // and is not hidden by the first match.
        if (reward + use + using_ != 1) return "";
        return reward ? "reward" : use ? "use" : "using";
    }
};

TEST_F(SkinShopTest, OpeningPausesAndListsEverySkinWithItsState) {
    SkinGUIP* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(TimeScale(), 0.f);
    EXPECT_EQ(services.Events("show_select_skin"), std::vector<std::string>{"show_select_skin"});

    const auto& entries = shop->list->UsingItems();
    ASSERT_EQ(entries.size(), Skins()->Datas.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const SkinItemP& entry = *entries[i];
        const ShopDataP& skin = *Skins()->Datas[i];
        EXPECT_EQ(entry.HoldingData()->ID, skin.ID) << "catalogue order";
        EXPECT_EQ(entry.nameText->text, skin.Name);
        EXPECT_EQ(Shown(entry.unlockedGroup), skin.IsUnlocked()) << skin.ID;
        EXPECT_EQ(Shown(entry.lockedGroup), !skin.IsUnlocked()) << skin.ID;
        // The order of the questions matters: red is both in use and owned, so asking for
        // ownership first would expect "use" where the entry shows "using".
        EXPECT_EQ(Control(entry), skin.IsUsing() ? "using" : skin.IsOwned() ? "use" : "reward") << skin.ID;
        EXPECT_EQ(entry.rewardButton->ID(), skin.ID);
        EXPECT_EQ(entry.rewardButton->price, skin.Price);
    }
    shop->Close();
    // Closing takes time, so the time scale is read only once the screen's object is inactive.
    ASSERT_TRUE(RunUntil([&] { return !shop->gameObject().ActiveSelf(); }, 120));
    EXPECT_EQ(TimeScale(), 1.f);
}

TEST_F(SkinShopTest, EachPurchasePathOwnsTheSkinOrLeavesItAsItWas) {
    struct Case {
        const char* what;
        int price;
        int balance;
        std::optional<bool> video;  // how a rewarded video ends, when one is asked for
        bool owned;
        int balanceAfter;
    };
    for (const Case& c : {
             Case{"free", 0, 7, std::nullopt, true, 7},
             Case{"exactly the price", 250, 250, std::nullopt, true, 0},
             Case{"one coin short, video watched", 250, 249, true, true, 249},
             Case{"one coin short, video closed early", 250, 249, false, false, 249},
         }) {
        // A successful row leaves blue owned and in use. Dropping its key and putting red back in
        // use gives the next row the same start.
        engine::PlayerPrefs::DeleteKey(Skin("blue")->OWNED_KEY());
        Skins()->Use(*Skin("red"));
        // Changed in the shared catalogue before the shop opens, so the entry is filled with this
        // row's price.
        Skin("blue")->Price = c.price;
        DataManagerP::SetCoin(c.balance);
        services.Clear();
        services.WatchVideos(c.video);
        OpenShop();
        // Entries are named from 0 in catalogue order, so Skin1 is blue, after red at 0.
        Tap("SkinGUIP/Panel/Viewport/Content/Skin1/RewardButton");

        EXPECT_EQ(Skin("blue")->IsOwned(), c.owned) << c.what;
        EXPECT_EQ(DataManagerP::Coin(), c.balanceAfter) << c.what;
        // Tests whether the optional holds a value, not the value itself: the row with a video
        // closed early holds false and still expects one request.
        EXPECT_EQ(services.RewardedVideos().size(), c.video ? 1u : 0u) << c.what;
        // A purchase also puts the skin in use, so the entry goes from "reward" straight to
        // "using" and red drops to "use".
        EXPECT_EQ(Control(Entry("blue")), c.owned ? "using" : "reward") << c.what;
        EXPECT_EQ(Control(Entry("red")), c.owned ? "use" : "using") << c.what << ": the using mark moves";
        EXPECT_EQ(Data()->ShopSkins->UsingID(), c.owned ? "blue" : "red") << c.what;
        EXPECT_EQ(services.Events("own").size(), c.owned ? 1u : 0u) << c.what;
        // Reads as "owned implies unlocked". A row that ends without ownership makes no claim
        // about the lock.
        EXPECT_TRUE(Skin("blue")->IsUnlocked() || !c.owned) << "owning unlocks";
        Screen<SkinGUIP>("SkinGUIP")->Close();
        // Waits for the close to finish, so the next row opens the shop afresh with its own price.
        RunUntil([&] { return !IsOpen("SkinGUIP"); }, 120);
    }
}

TEST_F(SkinShopTest, TheUseButtonPutsAnOwnedSkinInUseAndEveryEntryFollows) {
    Skin("green")->Own();
    // Comes after Own, so green starts out owned but not in use whatever owning it did.
    Skins()->Use(*Skin("red"));
    OpenShop();
    EXPECT_EQ(Control(Entry("green")), "use");
    Tap("SkinGUIP/Panel/Viewport/Content/Skin2/UseButton");
    EXPECT_EQ(Skins()->UsingID(), "green");
    EXPECT_EQ(Control(Entry("green")), "using");
    EXPECT_EQ(Control(Entry("red")), "use");
    EXPECT_EQ(Control(Entry("blue")), "reward");

    // A change of the skin in use made elsewhere reaches the open shop too.
    Skins()->Use(*Skin("red"));
    // No tick since the change, so the entries must be updated within the Use call itself.
    EXPECT_EQ(Control(Entry("red")), "using");
    EXPECT_EQ(Control(Entry("green")), "use");
}

TEST_F(SkinShopTest, AShorterListHidesTheRestAndTheNextDisplayReusesThem) {
    SkinGUIP* shop = OpenShop();
    SelectSkinListP& list = *shop->list;
    const engine::Transform& parent = *list.itemParent;
    // A copy of the catalogue's list, so the two added skins do not reach the shop data. With red
    // and blue repeated it has 3 + 2 = 5 places, and each place gets its own entry.
    std::vector<std::shared_ptr<ShopDataP>> five = Skins()->Datas;
    five.push_back(Skin("red"));
    five.push_back(Skin("blue"));

    list.Display(five);
    ASSERT_EQ(list.UsingItems().size(), 5u);
    // Counts hidden children too, so it can be compared later to show that nothing new was made.
    const int made = parent.ChildCount();
    EXPECT_EQ(made, 5);

    // Going from 5 to 3 moves two entries to the unused list. They stay under the parent but
    // inactive, which is why the loop below counts active children.
    list.Display({Skin("green"), Skin("blue"), Skin("red")});
    EXPECT_EQ(list.UsingItems().size(), 3u);
    EXPECT_EQ(list.unuseItems.size(), 2u);
    int active = 0;
    for (int i = 0; i < parent.ChildCount(); ++i)
        active += parent.GetChild(i)->gameObject().ActiveSelf();
    EXPECT_EQ(active, 3);
    EXPECT_EQ(list.UsingItems()[0]->HoldingData()->ID, "green");
    // Positions count from 0, so the third entry has index 2.
    EXPECT_EQ(list.UsingItems()[2]->Index(), 2);

    list.Display(five);
    EXPECT_EQ(parent.ChildCount(), made) << "no entry is made again";
    EXPECT_TRUE(list.unuseItems.empty());
    // The last place was hidden a moment ago, so its reused entry must have been given its data
    // anew.
    EXPECT_EQ(list.UsingItems()[4]->HoldingData()->ID, "blue");
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
