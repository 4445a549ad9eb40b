/*
 * Checks the skin shop list: lookups by ID, the entry in use, the unlock and ownership states, and
 * progress towards a skin. The tests change entries through their own methods, then read the
 * result back through the list's queries and the PlayerPrefs keys. Keys are built from the list's
 * or the entry's ID, so renaming an ID in the content loses what was stored under it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/ListShopDataP.h"
#include "game/data/ShopDataExtension.h"
#include "game/data/SkinDataP.h"
#include "tests/game/data/GameDataFixture.h"

using engine::PlayerPrefs;

namespace {

class ShopCatalogueTest : public GameDataFixture {
  protected:
    std::shared_ptr<ListShopDataP> skins = Load<ListShopDataP>("Datas/_List/Skins");

    // Reduces entries to their IDs in the order given, so a failed comparison prints readable
    // names and also catches a wrong order.
    std::vector<std::string> Ids(const std::vector<std::shared_ptr<ShopDataP>>& datas) const {
        std::vector<std::string> ids;
        for (const auto& data : datas)
            ids.push_back(data->ID);
        return ids;
    }
};

TEST_F(ShopCatalogueTest, LookupsByIdFallBackToNoneOrTheFirstEntry) {
    EXPECT_EQ(skins->GetData("green"), skins->Datas[2]);
    EXPECT_TRUE(skins->Has("green"));
    EXPECT_EQ(skins->GetData("Green"), nullptr) << "IDs compare case-sensitively";
    EXPECT_FALSE(skins->Has("purple"));

    // Nothing stored, a stored ID of an entry since removed, an empty stored ID: the first entry.
    for (const std::string stored : {"", "purple"}) {
        // The empty string writes nothing. "purple" is written and stays stored, which the UsingID
        // check after the loop relies on.
        if (!stored.empty()) PlayerPrefs::SetString("using_item_skins", stored);
        EXPECT_EQ(skins->Using(), skins->Datas[0]) << "stored '" << stored << "'";
    }
    // UsingID gives the stored text as it is, while Using falls back to the first entry when no
    // entry matches that text.
    EXPECT_EQ(skins->UsingID(), "purple");

    ListShopDataP empty;
    empty.ID = "empty";
    EXPECT_EQ(empty.UsingID(), "");
    EXPECT_EQ(empty.Using(), nullptr);
    EXPECT_EQ(empty.LockedSkin(), nullptr);
}

TEST_F(ShopCatalogueTest, TheEntryInUseIsStoredAndRepublished) {
    std::vector<std::string> seen;
    const auto usingChanged = ListShopDataP::OnChangeUsing.Add([&](const std::string& list, ShopDataP* data) {
        // IsUsing is read inside the handler, so " in use" appears only if the new ID was stored
        // before the event was raised.
        seen.push_back(list + ":" + data->ID + (data->IsUsing() ? " in use" : ""));
    });
    const auto green = skins->GetData("green");

    green->Use();

    EXPECT_EQ(seen, std::vector<std::string>{"skins:green in use"}) << "stored before it is raised";
    EXPECT_EQ(PlayerPrefs::GetString("using_item_skins"), "green");
    EXPECT_FALSE(green->IsOwned()) << "using does not check ownership";
    EXPECT_TRUE(green->IsUsing());
    EXPECT_FALSE(skins->GetData("red")->IsUsing());
    EXPECT_EQ(skins->Using(), green);
}

TEST_F(ShopCatalogueTest, UnlockAndOwnStatesSelectTheOfferedEntries) {
    // Blue and green both start locked; the query gives the first of them in list order.
    EXPECT_EQ(skins->LockedSkin(), skins->GetData("blue"));
    EXPECT_EQ(Ids(skins->GetCanOwnSkins()), std::vector<std::string>{});
    EXPECT_EQ(Ids(skins->OwnedSkins()), std::vector<std::string>{"red"});

    skins->GetData("blue")->Unlock();
    skins->GetData("green")->Unlock();
    EXPECT_EQ(skins->LockedSkin(), nullptr);
    // An entry is on offer when it is unlocked but not yet owned, so green leaves this list as
    // soon as it is owned.
    EXPECT_EQ(Ids(skins->GetCanOwnSkins()), (std::vector<std::string>{"blue", "green"}));
    skins->GetData("green")->SetIsOwned(true);
    EXPECT_EQ(Ids(skins->GetCanOwnSkins()), std::vector<std::string>{"blue"});
    EXPECT_EQ(Ids(skins->OwnedSkins()), (std::vector<std::string>{"red", "green"}));
    // LockedDatas goes by ownership here: blue has been unlocked but is still returned because it
    // is not owned.
    EXPECT_EQ(Ids(ShopDataExtension::LockedDatas(skins->Datas)), std::vector<std::string>{"blue"});
}

TEST_F(ShopCatalogueTest, SkinProgressFractionAndCompletion) {
    const auto blue = std::dynamic_pointer_cast<SkinDataP>(skins->GetData("blue"));
    ASSERT_NE(blue, nullptr);
    struct Case {
        int progress;
        float percent;
        bool canUnlock;
    };
    // Blue needs 4 steps, so 3 gives 3 / 4 = 0.75 and 6 gives 6 / 4 = 1.5. The fraction is not
    // capped at 1, and CanUnlock holds from 1 upwards.
    for (const Case& c :
         {Case{0, 0.f, false}, Case{3, 0.75f, false}, Case{4, 1.f, true}, Case{6, 1.5f, true}}) {
        blue->SetUnlockProgress(c.progress);
        EXPECT_EQ(PlayerPrefs::GetInt("get_skin_progress_blue", -1), c.progress);
        EXPECT_FLOAT_EQ(blue->UnlockPercent(), c.percent) << "progress " << c.progress;
        EXPECT_EQ(blue->CanUnlock(), c.canUnlock) << "progress " << c.progress;
    }
    const auto red = std::dynamic_pointer_cast<SkinDataP>(skins->GetData("red"));
    EXPECT_FLOAT_EQ(red->UnlockPercent(), 1.f) << "a skin that needs no step is complete, not NaN";
}

}  // namespace
