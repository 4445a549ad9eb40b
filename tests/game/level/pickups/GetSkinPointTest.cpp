/*
 * Checks that a skin pickup point is shown only while its skin is not owned, whichever way the
 * skin comes to be owned: before the point starts, by a direct purchase or by an accepted gift.
 * The fixture places a point, assigns its skin and runs one frame, in which the point either puts
 * up the character model or hides. The tests then let the player in and compare the skin's
 * ownership with the point's active state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/ListShopDataP.h"
#include "game/data/ShopDataP.h"
#include "game/level/pickups/GetSkinPointP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "tests/game/level/pickups/PickupWorld.h"

using Strings = std::vector<std::string>;

namespace {

class GetSkinPointTest : public PickupWorld {
  protected:
    // A skin point of the content's prefab offering the skin at `skin`, started.
    GetSkinPointP* Point(const std::string& skin, float z) {
        auto* point = Place("Prefabs/Pickups/SkinPoint", {0.f, 0.f, z})->GetComponent<GetSkinPointP>();
        point->shopData = Load<ShopDataP>(skin);
        // The skin is set before this frame because the point decides in it, from the skin's
        // ownership, whether to show a model.
        engine.Tick();
        return point;
    }
};

TEST_F(GetSkinPointTest, ThePointShowsTheSkinUntilItIsOwnedAlsoWhenBoughtInTheShop) {
    GetSkinPointP* point = Point("Datas/Skins/Ocean", 6.f);
    ASSERT_FALSE(point->shopData->IsOwned());
    ASSERT_EQ(point->modelParent->ChildCount(), 1);
    const auto* model = point->modelParent->GetChild(0)->gameObject().GetComponent<CharacterModelP>();
    ASSERT_NE(model, nullptr) << "the skin's character model";
    EXPECT_EQ(model->transform().LocalScale(), engine::Vector3{1.f});
    ASSERT_NE(model->Animator(), nullptr);
    EXPECT_EQ(model->Animator()->CurrentState, AnimationState::Locomotion);

    Enter(point->gameObject());
    EXPECT_EQ(services.Gifts(), Strings{point->shopData->ID});
    EXPECT_FALSE(point->shopData->IsOwned()) << "declined";

    // No gift is involved here and no frame runs before the check, so the point has to hide within
    // the Own() call itself.
    point->shopData->Own();  // bought in the shop while the point is in sight
    EXPECT_FALSE(point->gameObject().ActiveSelf());
}

TEST_F(GetSkinPointTest, AnOwnedSkinsPointIsHiddenFromTheStartAndATakenSkinIsOwnedAndWorn) {
    // Ownership has to be set before Point() runs its frame: the point then starts hidden and its
    // pedestal gets no model.
    Load<ShopDataP>("Datas/Skins/Mint")->SetIsOwned(true);  // owned in an earlier launch
    GetSkinPointP* owned = Point("Datas/Skins/Mint", 6.f);
    EXPECT_FALSE(owned->gameObject().ActiveSelf());
    EXPECT_EQ(owned->modelParent->ChildCount(), 0);

    GetSkinPointP* offered = Point("Datas/Skins/Berry", 10.f);
    services.AnswerGifts(true);
    Enter(offered->gameObject());
    EXPECT_TRUE(offered->shopData->IsOwned());
    EXPECT_TRUE(offered->shopData->IsUsing());
    EXPECT_EQ(services.Events("own"), Strings{"own (id=" + offered->shopData->ID + ")"});
    EXPECT_FALSE(offered->gameObject().ActiveSelf());
}

}  // namespace
