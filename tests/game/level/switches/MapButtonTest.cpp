/*
 * Presses buttons in a simulated world and checks when their parts open, when the button closes
 * again and what survives a revive or a relaunch. Each test builds a button, hangs togglers on its
 * outside or inside list, sets its flags, and runs a tick before the first press. From there a
 * press opens the parts, the last one to finish starts the wait for an auto close, and the close
 * frees the button for another press. The times asserted follow from the two constants below, with
 * a few frames of slack.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/InteractData.h"
#include "game/level/switches/ActiveToggler.h"
#include "game/level/switches/MapButton.h"
#include "game/level/switches/TransformToggler.h"
#include "tests/game/player/support/PlayerWorld.h"
#include "tests/support/ExpectVector.h"

using engine::Vector3;

namespace {

constexpr float kTimeOpen = 0.5f;
// With a gate as the slowest part, an auto-closing button is free again about 0.5 + 1 = 1.5 s
// after its press.
constexpr float kTimeWaitClose = 1.f;
// The tweens and the delayed call start within a frame of being asked for.
constexpr float kFrame = 1.f / 60.f;

// A player and a button at the far end of the floor, with the parts the tests give it.
class MapButtonTest : public ::testing::Test, public PlayerWorld {
  protected:
    // The player has to exist before a test begins, because Press hands it to the button and the
    // revive tests call it directly.
    MapButtonTest() { AddPlayer(); }

    // The flags autoClose and closeWhenPlayerRevive keep their defaults here, so a test that
    // depends on one sets it itself, before its first tick. The button's collider is the box it
    // sits on.
    MapButton& Button(const std::string& name = "Button") {
        engine::BoxCollider* box = Box(name, {20.f, 0.5f, 20.f}, {0.5f, 0.2f, 0.5f});
        auto* button = box->gameObject().AddComponent<MapButton>();
        button->mainCollider = engine::Ref<engine::Collider>(box);
        button->timeWaitClose = kTimeWaitClose;
        return *button;
    }
    // A gate leaf that slides 2 units up when open.
    TransformToggler& Gate(MapButton& button) {
        // The toggler sits on the frame and moves the leaf, so Height reads 0 when closed and 2
        // when open wherever the frame stands.
        engine::GameObject* frame = Object("Gate", {-20.f, 0.f, 20.f});
        engine::GameObject* leaf = Child(*frame, "Leaf");
        auto* gate = frame->AddComponent<TransformToggler>();
        gate->main = engine::Ref<engine::Transform>(&leaf->transform());
        gate->timeOpen = kTimeOpen;
        gate->openConfig.Position = {0.f, 2.f, 0.f};
        button.outsideToggles.emplace_back(gate);
        return *gate;
    }
    // The button's cap, pressed in when open.
    TransformToggler& Cap(MapButton& button) {
        // The cap takes half as long as a gate, 0.25 s against 0.5 s. In a button that has both,
        // the gate finishes last and so decides when the wait to close begins.
        engine::GameObject* cap = Child(button.gameObject(), "Cap");
        auto* toggler = cap->AddComponent<TransformToggler>();
        toggler->main = engine::Ref<engine::Transform>(&cap->transform());
        toggler->timeOpen = kTimeOpen / 2.f;
        toggler->openConfig.Position = {0.f, -0.1f, 0.f};
        button.insideToggles.emplace_back(toggler);
        return *toggler;
    }
    // A bridge that appears when open.
    ActiveToggler& Bridge(MapButton& button) {
        auto* bridge = Object("Bridge", {0.f, 0.f, 25.f})->AddComponent<ActiveToggler>();
        button.outsideToggles.emplace_back(bridge);
        return *bridge;
    }
    static float Height(const TransformToggler& gate) { return gate.main->LocalPosition().y; }
    // The ASSERT leaves only this helper when it fails, not the calling test, but the button is
    // then not pressed a second time.
    void Press(MapButton& button) {
        ASSERT_TRUE(button.Interactable()) << "a pressed button cannot be pressed";
        button.Interact(*player);
    }
};

TEST_F(MapButtonTest, APressOpensEveryPartAndAnAutoCloseReleasesTheButtonAfterTheWaitOnRealTime) {
    MapButton& button = Button();
    button.autoClose = true;
    TransformToggler& gate = Gate(button);
    ActiveToggler& bridge = Bridge(button);
    TransformToggler& cap = Cap(button);
    // Parts take up their closed state during this tick, which is why the bridge is checked only
    // after it.
    engine.Tick();
    ASSERT_TRUE(button.Interactable());
    EXPECT_FALSE(bridge.gameObject().ActiveSelf()) << "starts closed";

    Press(button);
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(bridge.gameObject().ActiveSelf());
    // Two frames beyond the opening time allow for the late start of the tweens, so the gate and
    // the cap are both at rest when measured.
    RunSeconds(kTimeOpen + 2 * kFrame);
    EXPECT_NEAR(Height(gate), 2.f, 1e-4f);
    EXPECT_NEAR(Height(cap), -0.1f, 1e-4f);

    // The wait runs on real time; the closing parts then stand still with the game clock.
    engine::Time::SetTimeScale(0.f);
    // About 0.53 s have passed since the press and the close is due near 1.5 s. This run of 0.93 s
    // ends at about 1.47 s, just short of it, and the next four frames carry the test past it.
    RunSeconds(kTimeWaitClose - 4 * kFrame);
    EXPECT_FALSE(button.Interactable()) << "still waiting to close";
    RunSeconds(4 * kFrame);
    EXPECT_TRUE(button.Interactable()) << "released timeWaitClose after the last part opened";
    EXPECT_FALSE(bridge.gameObject().ActiveSelf()) << "closed at once";
    EXPECT_NEAR(Height(gate), 2.f, 1e-4f);
    // The button was released while the gate still stood at 2, so release does not wait for the
    // closing parts. They need the game clock back before they can move.
    engine::Time::SetTimeScale(1.f);
    RunSeconds(kTimeOpen + kFrame);
    EXPECT_NEAR(Height(gate), 0.f, 1e-4f);
    EXPECT_NEAR(Height(cap), 0.f, 1e-4f);

    Press(button);
    EXPECT_TRUE(bridge.gameObject().ActiveSelf()) << "a released button opens again";
}

// Ten seconds are far more than the 1.5 s an auto close would take, so a button still pressed at
// the end is one that never closes. The plain button lacks autoClose; the empty one has it but
// owns no part whose opening could start the wait.
TEST_F(MapButtonTest, WithoutAutoCloseOrWithoutTogglersAPressedButtonStaysPressed) {
    MapButton& plain = Button("Plain");
    TransformToggler& gate = Gate(plain);
    MapButton& empty = Button("Empty");
    empty.autoClose = true;
    engine.Tick();
    Press(plain);
    Press(empty);
    RunSeconds(10.0);
    EXPECT_FALSE(plain.Interactable());
    EXPECT_NEAR(Height(gate), 2.f, 1e-4f);
    EXPECT_FALSE(empty.Interactable()) << "with nothing to open, the opening never finishes";
}

// Revived while the parts open (their opening is cancelled) or while the button waits to close (the
// pending close is dropped): the next press closes timeWaitClose after its own opening, not earlier.
TEST_F(MapButtonTest, AReviveClosesTheButtonAtOnceWhenAskedAndNothingOfThatPressClosesTheNextOne) {
    // The two moments are 0.25 s, halfway through the opening, and 0.5 + 0.25 = 0.75 s, a quarter
    // into the wait.
    for (const float reviveAt : {kTimeOpen / 2.f, kTimeOpen + kTimeWaitClose / 4.f}) {
        SCOPED_TRACE(testing::Message() << "revived " << reviveAt << " s after the press");
        MapButton& button = Button();
        button.autoClose = true;
        button.closeWhenPlayerRevive = true;
        TransformToggler& gate = Gate(button);
        ActiveToggler& bridge = Bridge(button);
        // A second button without the flag serves as the control: it goes through the same press
        // and revive and has to carry on opening.
        MapButton& stays = Button("Stays");
        TransformToggler& other = Gate(stays);
        engine.Tick();

        Press(button);
        Press(stays);
        RunSeconds(reviveAt);
        player->Revive();
        EXPECT_TRUE(button.Interactable());
        EXPECT_NEAR(Height(gate), 0.f, 1e-5f) << "closed at once";
        EXPECT_FALSE(bridge.gameObject().ActiveSelf());
        EXPECT_FALSE(stays.Interactable()) << "without closeWhenPlayerRevive a revive changes nothing";
        // Long enough for the control gate to finish in both passes, and for a gate whose opening
        // had not been cancelled to show that it still moves.
        RunSeconds(kTimeOpen);
        EXPECT_NEAR(Height(other), 2.f, 1e-4f);
        EXPECT_NEAR(Height(gate), 0.f, 1e-5f) << "a cancelled opening does not go on";

        Press(button);
        const float pressedAt = engine::Time::RealTime();
        ASSERT_TRUE(RunUntil([&] { return button.Interactable(); }, 300));
        // A leftover from the first press would release the button too soon. After a revive at
        // 0.75 s the old close would fall about 0.25 s into this press, and after one at 0.25 s
        // about 0.75 s into it, both far from the expected 1.5 s with its 0.05 s of slack.
        EXPECT_NEAR(engine::Time::RealTime() - pressedAt, kTimeOpen + kTimeWaitClose, 3 * kFrame);
        // The next pass builds a new pair under the same names, so these two are removed first.
        engine::GameObject::Destroy(&button.gameObject());
        engine::GameObject::Destroy(&stays.gameObject());
        engine.Tick();
    }
}

// The cap is added first yet expected last, so the order comes from the lists and not from the
// order of creation. TotalToggle counts the empty entry as well: three outside and one inside make
// 4, while AllToggles returns 3.
TEST_F(MapButtonTest, AllTogglesWalksTheOutsideThenTheInsidePartsAndSkipsEmptyEntries) {
    MapButton& button = Button();
    TransformToggler& cap = Cap(button);
    TransformToggler& gate = Gate(button);
    button.outsideToggles.emplace_back(nullptr);
    ActiveToggler& bridge = Bridge(button);
    EXPECT_EQ(button.TotalToggle(), 4);
    const std::vector<Toggler*> expected{&gate, &bridge, &cap};
    EXPECT_EQ(button.AllToggles(), expected);
}

// The press is saved through the button's data; it is never cleared, so the level stays open on later
// launches even after a revive closed it.
TEST_F(MapButtonTest, APressedButtonWithSavedDataStartsPressedAndOpenAfterARelaunch) {
    const std::filesystem::path store =
        std::filesystem::path(testing::TempDir()) / "roomrun_map_button" / "prefs.db";
    // A store left over from an earlier run would make the first button start pressed.
    std::filesystem::remove_all(store.parent_path());
    ASSERT_TRUE(engine::PlayerPrefs::Open(store));
    // Each call makes a separate object with the same ID, so the two buttons share no memory and
    // the press can reach the second only through the store.
    auto saved = [] {
        auto data = std::make_shared<InteractData>();
        data->ID = "room3_button";
        return data;
    };
    MapButton& first = Button("First");
    first.data = saved();
    first.closeWhenPlayerRevive = true;
    Gate(first);
    engine.Tick();
    ASSERT_TRUE(first.Interactable());
    Press(first);
    player->Revive();
    ASSERT_TRUE(first.Interactable());

    // Closing and reopening the store stands for the relaunch: the second button depends on what
    // was written to disk.
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(engine::PlayerPrefs::Open(store));
    MapButton& later = Button("Later");
    later.data = saved();
    later.closeWhenPlayerRevive = true;
    TransformToggler& gate = Gate(later);
    ActiveToggler& bridge = Bridge(later);
    // A single tick is too short for a gate that takes 0.5 s to slide, so finding it at 2 shows
    // that a saved press sets the open pose directly.
    engine.Tick();
    EXPECT_FALSE(later.Interactable());
    EXPECT_NEAR(Height(gate), 2.f, 1e-5f) << "open at once";
    EXPECT_TRUE(bridge.gameObject().ActiveSelf());

    player->Revive();
    EXPECT_TRUE(later.Interactable());
    EXPECT_NEAR(Height(gate), 0.f, 1e-5f);
    EXPECT_TRUE(later.data->IsInteracted()) << "the saved flag stays";
    // The store is closed before its directory is deleted, since some platforms refuse to remove a
    // file that is still open.
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(store.parent_path());
}

}  // namespace
