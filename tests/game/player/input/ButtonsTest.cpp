/*
 * Drives the play screen's buttons with injected touches, keys and scripted holds, and checks what
 * a player would read of the input manager. Input is injected first, then Frame() ticks the engine
 * once and returns the snapshot that the probe took in LateUpdate. Reading the manager directly
 * after a tick can give another answer, because one-frame flags are cleared after that snapshot.
 * Touches are told apart by id, so several buttons can be held at once.
 */
#include <optional>
#include <utility>
#include <vector>

#include "engine/app/InputScriptActions.h"
#include "engine/app/internal/InputScript.h"
#include "engine/app/internal/InputScriptPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/player/input/InputButtonP.h"
#include "game/player/movement/PlayerRuntime.h"
#include "tests/game/player/input/PlayControlsFixture.h"

using engine::InputSystem;
using engine::KeyCode;

namespace {

using ButtonsTest = PlayControlsFixture;

TEST_F(ButtonsTest, JumpPressHoldAndReleaseEachShowForExactlyOneFrame) {
    struct Step {
        const char* name;
        bool pressDown, pressing, pressUp, jump;
    };
    const engine::Vector2 jump = CenterOf("PlayGUIP/normalGroup/jumpButton");
    // The touch begins once, before the loop, so only the first snapshot may show IsPressDown and
    // the jump. The two further frames prove that holding does not repeat them.
    InputSystem::BeginTouch(3, jump);
    const std::vector<Step> expected{
        {"pressed", true, true, false, true},
        {"held", false, true, false, false},
        {"still held", false, true, false, false},
    };
    for (const Step& step : expected) {
        const PressSnapshot seen = Frame();
        EXPECT_EQ(seen.jumpData.IsPressDown, step.pressDown) << step.name;
        EXPECT_EQ(seen.jumpData.IsPressing, step.pressing) << step.name;
        EXPECT_EQ(seen.jumpData.IsPressUp, step.pressUp) << step.name;
        EXPECT_EQ(seen.jump, step.jump) << step.name;
    }
    InputSystem::EndTouch(3, jump);
    PressSnapshot seen = Frame();
    EXPECT_TRUE(seen.jumpData.IsPressUp);
    EXPECT_FALSE(seen.jumpData.IsPressing);
    // The snapshot above still has IsPressUp set, while the manager read after the tick has
    // already dropped it. Code that wants the release must read it during the frame.
    EXPECT_FALSE(manager->GetInputData("Jump").IsPressUp) << "cleared once the frame's updates are over";
    seen = Frame();
    EXPECT_FALSE(seen.jumpData.IsPressUp);

    // A tap pressed and released between two frames still jumps once.
    ASSERT_TRUE(engine::UiQuery::Tap("PlayGUIP/normalGroup/jumpButton"));
    EXPECT_TRUE(Frame().jump);
    EXPECT_FALSE(Frame().jump);

    // A button that does not respond takes no press.
    engine::UiQuery::Find("PlayGUIP/normalGroup/jumpButton")
        ->GetComponent<InputButtonP>()
        ->SetInteractable(false);
    // Tap still succeeds here, which shows that the button was found. The missing jump therefore
    // comes from the button refusing the press, not from a wrong path.
    ASSERT_TRUE(engine::UiQuery::Tap("PlayGUIP/normalGroup/jumpButton"));
    EXPECT_FALSE(Frame().jump);
}

TEST_F(ButtonsTest, FlyButtonsAreHeldByIdTogetherAndApart) {
    InputSystem::BeginTouch(1, CenterOf("PlayGUIP/flyGroup/upButton"));
    InputSystem::BeginTouch(2, CenterOf("PlayGUIP/flyGroup/downButton"));
    PressSnapshot seen = Frame();
    EXPECT_TRUE(seen.up);
    EXPECT_TRUE(seen.down);
    EXPECT_FALSE(seen.jump);
    EXPECT_TRUE(manager->IsPressing("Up"));
    EXPECT_FALSE(manager->IsPressing("Jump"));

    // Only touch 1 lifts. Down must stay held by touch 2, so a release may not clear the other
    // button's state.
    InputSystem::EndTouch(1, CenterOf("PlayGUIP/flyGroup/upButton"));
    seen = Frame();
    EXPECT_FALSE(seen.up);
    EXPECT_TRUE(seen.down);

    // Hiding a held button (flying ends, jump is shown again) ends its hold.
    engine::GameObject* down = engine::UiQuery::Find("PlayGUIP/flyGroup/downButton");
    down->SetActive(false);
    // No frame runs between SetActive(false) and this read, so hiding the button must itself raise
    // IsPressUp. Touch 2 is never ended, so the release cannot come from the finger.
    EXPECT_TRUE(manager->GetInputData("Down").IsPressUp);
    seen = Frame();
    EXPECT_FALSE(seen.down);
    EXPECT_FALSE(manager->IsPressing("Down"));
}

TEST_F(ButtonsTest, AScriptedHoldKeepsAFingerOnTheButtonForExactlyItsFrames) {
    RegisterPlayerRuntime();
    std::optional<engine::InputScript> script = engine::InputScript::Parse(
        "{\"frame\":3,\"hold\":\"Up\",\"for\":4}\n{\"frame\":4,\"hold\":\"Jump\",\"for\":1}\n", "hold.jsonl",
        60);
    ASSERT_TRUE(script);
    ASSERT_TRUE(script->CheckGameValues());
    // The script is moved into the player, so it must have been checked before this line and is
    // not used after it.
    engine::InputScriptPlayer player(std::move(*script));
    std::vector<long long> up, jumps;
    // Starts at the engine's own frame count because the fixture has already ticked once. RunDue
    // comes before Frame() so that an action due on a frame is seen in that same frame's snapshot.
    for (long long frame = engine::Time::FrameCount(); frame < 12; ++frame) {
        player.RunDue(frame);
        const PressSnapshot seen = Frame();
        if (seen.up) up.push_back(frame);
        if (seen.jump) jumps.push_back(frame);
    }
    // A hold at frame 3 for 4 frames covers 3, 4, 5 and 6, and is gone at 7. The Jump hold
    // overlaps it at frame 4 without disturbing it.
    EXPECT_EQ(up, (std::vector<long long>{3, 4, 5, 6}));
    EXPECT_EQ(jumps, std::vector<long long>{4});
    EXPECT_FALSE(manager->IsPressing("Jump")) << "a one-frame hold lets go";
    // The streamed front() is evaluated only when the expectation fails, that is, when the list
    // has an element.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ButtonsTest, AHoldNamesAButtonOfThePlayControlsAndNeedsItShown) {
    RegisterPlayerRuntime();
    const auto script = engine::InputScript::Parse(
        "{\"frame\":1,\"hold\":\"Down\",\"for\":2}\n{\"frame\":2,\"hold\":\"Left\",\"for\":2}\n",
        "hold.jsonl", 60);
    ASSERT_TRUE(script);
    // Parsing accepts both lines since they are well formed. The button name is judged only by
    // this second check, which accepts 'Down' and rejects 'Left'.
    EXPECT_FALSE(script->CheckGameValues());
    EXPECT_TRUE(log.HasError("'hold.jsonl' line 2: 'hold' names no input button 'Left'"));

    // A hidden button takes no finger.
    engine::UiQuery::Find("PlayGUIP/flyGroup/downButton")->SetActive(false);
    engine::InputScriptAction hold;
    hold.name = "hold";
    hold.text = "Down";
    hold.forFrames = 2;
    hold.line = 7;
    engine::InputScriptActions::Dispatch(hold);
    EXPECT_TRUE(log.HasError("input script line 7: \"hold\" found no active 'Down' button"));
    EXPECT_FALSE(Frame().down);
}

TEST_F(ButtonsTest, DesktopKeysReachTheSameFlags) {
    // Space feeds two flags at once: the jump shows on the frame of the press only, while Up lasts
    // until the key is released.
    InputSystem::PressKey(KeyCode::Space);
    PressSnapshot seen = Frame();
    EXPECT_TRUE(seen.jump);
    EXPECT_TRUE(seen.up);
    seen = Frame();
    EXPECT_FALSE(seen.jump) << "Space jumps once per press";
    EXPECT_TRUE(seen.up) << "and flies up while held";
    InputSystem::ReleaseKey(KeyCode::Space);
    EXPECT_FALSE(Frame().up);

    InputSystem::SetMouseButton(1, true);
    EXPECT_TRUE(Frame().down);
    InputSystem::SetMouseButton(1, false);
    EXPECT_FALSE(Frame().down);
}

TEST_F(ButtonsTest, ButtonWithoutIdIsReported) {
    auto* button = engine::GameObject::Create("Nameless")->AddComponent<InputButtonP>();
    engine.Tick();
    EXPECT_TRUE(log.HasError("InputButtonP on 'Nameless' has no ID")) << button->Name();
}

}  // namespace
