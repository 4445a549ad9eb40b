/*
 * Plays a script's actions against the frame counter. RunDue first releases the keys whose press
 * has run out, then hands the due actions to Apply, which either acts itself or passes the action
 * on to the game's handlers.
 */
#include "engine/app/internal/InputScriptPlayer.h"

#include <algorithm>

#include "engine/app/InputScriptActions.h"
#include "engine/app/StateReport.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void InputScriptPlayer::RunDue(long long frame) {
    frame_ = frame;
    // A `key` press lasts one frame: held (and down) in its frame, up in the next.
    std::erase_if(releases_, [frame](const std::pair<long long, KeyCode>& release) {
        if (release.first > frame) return false;
        InputSystem::ReleaseKey(release.second);
        return true;
    });
    const auto& actions = script_.Actions();
    // Stops at the first action of a later frame, so the list must be in frame order. After frame
    // 4, a call for frame 7 also applies the actions of 5 and 6. Nothing after a quit is applied.
    while (!quit_ && next_ < actions.size() && actions[next_].frame <= frame)
        Apply(actions[next_++]);
}

void InputScriptPlayer::Apply(const InputScriptAction& action) {
    if (action.name == "key") {
        InputSystem::PressKey(action.key);
        // Pressed in frame 10, the key is due for release at 11.
        releases_.emplace_back(frame_ + 1, action.key);
    } else if (action.name == "key_down") {
        InputSystem::PressKey(action.key);
    } else if (action.name == "key_up") {
        InputSystem::ReleaseKey(action.key);
    } else if (action.name == "state") {
        StateReport::Write(action.text);
    } else if (action.name == "screenshot") {
        RenderSystem::RequestScreenshot(action.text, frame_);
    } else if (action.name == "quit") {
        quit_ = true;
    } else {
        InputScriptActions::Dispatch(action);
    }
}

}  // namespace engine
