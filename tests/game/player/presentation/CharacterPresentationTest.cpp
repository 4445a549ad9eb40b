/*
 * Checks how the player's graphic component shows models, vehicles and hats, and how the animator
 * follows the player. The fixture activates a player without a model, so a test picks a skin with
 * ChangeModel before it reads the model. The vehicle, the hat and the chosen view outlast a skin
 * change and pass to the next model, while models and their parts come from pools and return to
 * them. Falls, blends, action locks and vehicle timers advance only as frames run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "extension/PoolObjects.h"
#include "game/data/HatDataP.h"
#include "game/data/SkinDataP.h"
#include "game/data/VehicleDataP.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/presentation/HatManagerP.h"
#include "tests/game/player/support/PlayerWorld.h"

using engine::Vector3;
using VornExtension::PoolObjects;

namespace {

// The game's content and an activated player at the origin with no model yet.
class CharacterPresentationTest : public ::testing::Test, public PlayerWorld {
  protected:
    CharacterPresentationTest() {
        UseGameContent();
        AddPlayer();
        berry = engine::Resources::LoadAsset<SkinDataP>("Datas/Skins/Berry");
        mint = engine::Resources::LoadAsset<SkinDataP>("Datas/Skins/Mint");
        jetpack = engine::Resources::LoadAsset<VehicleDataP>("Datas/Vehicles/Jetpack");
        partyHat = engine::Resources::LoadAsset<HatDataP>("Datas/Hats/PartyHat");
        engine.RunFrames(3);
    }

    // Looks the model up anew at each call, because ChangeModel replaces it. A reference kept
    // across a skin change still points to the earlier model.
    CharacterModelP& Model() const {
        EXPECT_NE(graphic->Model(), nullptr);
        return *graphic->Model();
    }
    engine::Animator& EngineAnimator() const {
        return *Model().gameObject().GetComponent<engine::Animator>();
    }
    // During a transition the state being entered is the next one, not the current one, so either
    // match counts as playing.
    bool Plays(std::string_view state) const {
        return EngineAnimator().GetCurrentStateInfo().IsName(state) ||
               EngineAnimator().GetNextStateInfo().IsName(state);
    }

    // The tests pass these assets on as raw pointers; the members keep them alive for the whole
    // test.
    std::shared_ptr<SkinDataP> berry;
    std::shared_ptr<SkinDataP> mint;
    std::shared_ptr<VehicleDataP> jetpack;
    std::shared_ptr<HatDataP> partyHat;
};

TEST_F(CharacterPresentationTest, SkinChangeSwapsPooledModelsAndKeepsTheJetpack) {
    ASSERT_TRUE(berry && mint && jetpack);
    graphic->ChangeModel(berry.get());
    // Kept to compare addresses later: the berry model must go to its pool and come back as the
    // same object.
    CharacterModelP* first = &Model();
    graphic->SetVehicle(jetpack.get());
    ASSERT_EQ(first->VehicleModels().size(), first->jetpackSlots.size());
    ASSERT_EQ(first->jetpackSlots.size(), 2u);
    EXPECT_TRUE(player->IsFlying());

    graphic->ChangeModel(mint.get());
    CharacterModelP* second = &Model();
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->IsInPool());
    EXPECT_TRUE(first->VehicleModels().empty());
    // Had the old model given its two parts back and the new one not taken them, the queue would
    // hold 2 here; it reaches 2 only after RemoveVehicle below.
    EXPECT_EQ(PoolObjects::Ins()->QueuedCount("vehicle_jetpack"), 0u) << "the parts moved to the new model";
    EXPECT_EQ(second->CurrentVehicle(), jetpack.get());
    ASSERT_EQ(second->VehicleModels().size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(second->VehicleModels()[i]->transform().Parent(), second->jetpackSlots[i].Get());
    EXPECT_EQ(second->gameObject().GetComponent<engine::Animator>()->GetInteger("VehicleType"), 1);
    EXPECT_EQ(second->transform().Parent(), &graphic->transform());

    graphic->ChangeModel(berry.get());
    EXPECT_EQ(&Model(), first) << "the berry model comes back from its pool";

    graphic->RemoveVehicle();
    EXPECT_TRUE(first->VehicleModels().empty());
    EXPECT_EQ(PoolObjects::Ins()->QueuedCount("vehicle_jetpack"), 2u);
    EXPECT_FALSE(player->IsFlying());
}

struct DropCase {
    const char* name;
    float height;
    PlayerP::LandingType landing;
    const char* state;  // what the animator plays right after touching down
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class CharacterDropTest : public CharacterPresentationTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(CharacterDropTest, AnimatorFallsAndLandsWithThePlayer) {
    const DropCase& drop = GetParam();
    graphic->ChangeModel(berry.get());
    player->SetPosition(Vector3{0.f, drop.height, 0.f}, engine::IdentityRotation);
    // The player is put in mid-air, and a few frames let it start falling and the animator follow.
    engine.RunFrames(3);
    EXPECT_EQ(Model().Animator()->CurrentState, AnimationState::Falling);
    EXPECT_TRUE(Plays("Falling"));

    int frames = 0;
    // The limit of 600 frames ends the loop if the player never lands; the landing check below
    // then reports it.
    while (!player->IsGrounded() && frames++ < 600)
        engine.Tick();
    engine.RunFrames(2);
    ASSERT_EQ(player->LastLanding(), drop.landing);
    // The model's own state is back at Locomotion after every kind of landing. Only the engine
    // animator's state tells a soft landing from a normal or hard one.
    EXPECT_EQ(Model().Animator()->CurrentState, AnimationState::Locomotion);
    EXPECT_TRUE(Plays(drop.state));
}

INSTANTIATE_TEST_SUITE_P(Drops, CharacterDropTest,
                         ::testing::Values(DropCase{"Soft", 1.2f, PlayerP::LandingType::Soft, "Locomotion"},
                                           DropCase{"Normal", 4.f, PlayerP::LandingType::Normal, "Landing"},
                                           DropCase{"Hard", 15.f, PlayerP::LandingType::Hard, "HardLanding"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterPresentationTest, MovementEasesTheBlendTowardOne) {
    graphic->ChangeModel(berry.get());
    // The input is reported once and not repeated by this test, yet the blend must still reach 1
    // after 122 frames.
    player->OnMoveInput({0.f, 1.f});
    engine.RunFrames(2);
    const float early = EngineAnimator().GetFloat("MoveSpeed");
    EXPECT_GT(early, 0.f);
    EXPECT_LT(early, 0.5f) << "eases in, no jump to full speed";
    engine.RunFrames(120);
    EXPECT_NEAR(EngineAnimator().GetFloat("MoveSpeed"), 1.f, 0.01f);
}

// First person hides the body (and the hat with it) but never the held item or the vehicle parts; a model
// spawned meanwhile follows the view.
TEST_F(CharacterPresentationTest, FirstPersonHidesTheBodyOnly) {
    // A hat is worn only if this key marks it as owned, so it is set before ChangeHat.
    engine::PlayerPrefs::SetInt("FEATURE_OWNED_" + partyHat->ID, 1);
    // No model exists yet: the hat is remembered and put on when a model is shown.
    graphic->ChangeHat(partyHat.get());
    graphic->ChangeModel(berry.get());
    graphic->SetVehicle(jetpack.get());
    graphic->ToggleView(false);
    // The mint model appears after the view was switched, so it must start with its body hidden.
    graphic->ChangeModel(mint.get());

    CharacterModelP& model = Model();
    ASSERT_FALSE(model.graphics.empty());
    for (const auto& part : model.graphics)
        EXPECT_FALSE(part->ActiveInHierarchy()) << part->Name();
    ASSERT_NE(model.Hats()->CurrentHat(), nullptr);
    EXPECT_FALSE(model.Hats()->CurrentHat()->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(model.hand->gameObject().ActiveInHierarchy());
    for (const auto& part : model.VehicleModels())
        EXPECT_TRUE(part->gameObject().ActiveInHierarchy());

    graphic->ToggleView(true);
    for (const auto& part : model.graphics)
        EXPECT_TRUE(part->ActiveInHierarchy()) << part->Name();
}

// The hat in use is worn only once owned, at its slot, and moves to every new model.
TEST_F(CharacterPresentationTest, OwnedHatInUseIsWornOnEveryModel) {
    graphic->ChangeModel(berry.get());
    graphic->ChangeHat(partyHat.get());
    EXPECT_EQ(Model().Hats()->CurrentHat(), nullptr) << "not owned";

    engine::PlayerPrefs::SetInt("FEATURE_OWNED_" + partyHat->ID, 1);
    // The hat is requested again, now that it is owned; the refused request above left the slot
    // empty.
    graphic->ChangeHat(partyHat.get());
    VornExtension::RecylableObject* hat = Model().Hats()->CurrentHat();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->transform().Parent(), Model().Hats()->slots[0].Get());

    graphic->ChangeModel(mint.get());
    ASSERT_NE(Model().Hats()->CurrentHat(), nullptr);
    EXPECT_EQ(Model().Hats()->CurrentHat()->transform().Parent(), Model().Hats()->slots[0].Get());

    graphic->ChangeHat(nullptr);
    EXPECT_EQ(Model().Hats()->CurrentHat(), nullptr);
    // This is the object first worn on the berry model. That model went to its pool at the skin
    // change and the mint model has just dropped its own hat, so the object is in the pool whether
    // or not the mint model reused it.
    EXPECT_TRUE(hat->IsInPool()) << "a pooled model gives its hat back";
}

TEST_F(CharacterPresentationTest, RepeatedStateIsSentOnceUnlessSwitched) {
    graphic->ChangeModel(berry.get());
    CharacterAnimatorP& animator = *Model().Animator();
    int sent = 0;
    // Counts a pending trigger and clears it, so that each call sees only what was sent since the
    // last one. No frame runs in between, as a transition could use the trigger up first.
    auto count = [&] {
        engine::Animator& engineAnimator = EngineAnimator();
        if (engineAnimator.GetBool("ChangeState")) ++sent;
        engineAnimator.ResetTrigger("ChangeState");
    };
    animator.ChangeState(AnimationState::Falling);
    count();
    animator.ChangeState(AnimationState::Falling);
    count();
    EXPECT_EQ(sent, 1);
    // SwitchState sends the state even though it is the current one, where ChangeState dropped the
    // repeat.
    animator.SwitchState(AnimationState::Falling);
    count();
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(EngineAnimator().GetInteger("State"), 1);
}

struct LockCase {
    const char* name;
    ActionType type;
    int lockedFrames;  // at 60 frames a second
};
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class CharacterActionTest : public CharacterPresentationTest,
                            public ::testing::WithParamInterface<LockCase> {};

TEST_P(CharacterActionTest, ActionLocksForItsTimeAndDropsRequestsMeanwhile) {
    const LockCase& lock = GetParam();
    graphic->ChangeModel(berry.get());
    CharacterAnimatorP& animator = *Model().Animator();
    int finished = 0;
    int second = 0;
    animator.Action(lock.type, {}, [&] { ++finished; });
    // Requested while the first action holds the lock: it must neither replace the action type nor
    // ever call its callback.
    animator.Action(ActionType::Click, {}, [&] { ++second; });
    EXPECT_EQ(EngineAnimator().GetInteger("ActionType"), static_cast<int>(lock.type));
    // Looks three frames before and three frames after the end of the lock. Open lasts 42 frames,
    // or 0.7 s, so it is still locked after 39 frames and free after 45.
    engine.RunFrames(lock.lockedFrames - 3);
    EXPECT_TRUE(animator.IsDoingAction);
    engine.RunFrames(6);
    EXPECT_FALSE(animator.IsDoingAction);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(second, 0) << "dropped during the lock";
}

INSTANTIATE_TEST_SUITE_P(Locks, CharacterActionTest,
                         ::testing::Values(LockCase{"Open", ActionType::Open, 42},
                                           LockCase{"Attack", ActionType::Attack, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

// The timer of the first vehicle still runs when another replaces it, and removes the replacement.
TEST_F(CharacterPresentationTest, FirstVehicleTimerRemovesItsReplacement) {
    graphic->ChangeModel(berry.get());
    // Copies, so that changing the time of use leaves the loaded asset as it is.
    auto first = std::make_shared<VehicleDataP>(*jetpack);
    first->TimeUse = 10;
    auto replacement = std::make_shared<VehicleDataP>(*jetpack);
    replacement->TimeUse = 60;
    int removals = 0;
    const auto removed = CharacterGraphicP::OnRemoveVehicle.Add([&] { ++removals; });
    graphic->SetVehicle(first.get());
    engine.RunFrames(300);
    graphic->SetVehicle(replacement.get());
    // The first timer runs 10 s, or 600 frames. After 300 + 297 = 597 frames the replacement is
    // still on; 6 more pass the 600 and remove it, long before its own 60 s are over.
    engine.RunFrames(297);
    EXPECT_EQ(graphic->CurrentVehicle(), replacement.get());
    engine.RunFrames(6);
    EXPECT_EQ(graphic->CurrentVehicle(), nullptr);
    EXPECT_TRUE(Model().VehicleModels().empty());
    // Replacing the first vehicle raises no removal event; only the timer's removal counts.
    EXPECT_EQ(removals, 1);
}

}  // namespace
