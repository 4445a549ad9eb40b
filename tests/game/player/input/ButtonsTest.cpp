#include <vector>

#include "engine/input/Input.h"
#include "game/player/input/InputButtonP.h"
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
    const engine::Vector2 jump = CenterOf("PlayControls/Jump");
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
    EXPECT_FALSE(manager->GetInputData("Jump").IsPressUp) << "cleared once the frame's updates are over";
    seen = Frame();
    EXPECT_FALSE(seen.jumpData.IsPressUp);

    // A tap pressed and released between two frames still jumps once.
    ASSERT_TRUE(engine::UiQuery::Tap("PlayControls/Jump"));
    EXPECT_TRUE(Frame().jump);
    EXPECT_FALSE(Frame().jump);

    // A button that does not respond takes no press.
    engine::UiQuery::Find("PlayControls/Jump")->GetComponent<InputButtonP>()->SetInteractable(false);
    ASSERT_TRUE(engine::UiQuery::Tap("PlayControls/Jump"));
    EXPECT_FALSE(Frame().jump);
}

TEST_F(ButtonsTest, FlyButtonsAreHeldByIdTogetherAndApart) {
    InputSystem::BeginTouch(1, CenterOf("PlayControls/Up"));
    InputSystem::BeginTouch(2, CenterOf("PlayControls/Down"));
    PressSnapshot seen = Frame();
    EXPECT_TRUE(seen.up);
    EXPECT_TRUE(seen.down);
    EXPECT_FALSE(seen.jump);
    EXPECT_TRUE(manager->IsPressing("Up"));
    EXPECT_FALSE(manager->IsPressing("Jump"));

    InputSystem::EndTouch(1, CenterOf("PlayControls/Up"));
    seen = Frame();
    EXPECT_FALSE(seen.up);
    EXPECT_TRUE(seen.down);

    // Hiding a held button (flying ends, jump is shown again) ends its hold.
    engine::GameObject* down = engine::UiQuery::Find("PlayControls/Down");
    down->SetActive(false);
    EXPECT_TRUE(manager->GetInputData("Down").IsPressUp);
    seen = Frame();
    EXPECT_FALSE(seen.down);
    EXPECT_FALSE(manager->IsPressing("Down"));
}

TEST_F(ButtonsTest, DesktopKeysReachTheSameFlags) {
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
