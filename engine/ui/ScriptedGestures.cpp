/*
 * Plays scripted drags and holds into InputSystem as touches. AddDrag and AddHold reduce to a
 * Gesture with its own finger and a lift step, kept in one shared list. Each Step call sends a
 * begin, move or end, or waits, for every gesture and then drops the finished ones; Busy tells
 * whether some remain.
 */
#include "engine/ui/internal/ScriptedGestures.h"

#include <algorithm>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

struct Gesture {
    int fingerId;
    Vector2 from;
    Vector2 to;
    int moveFrames;  // steps 1 to moveFrames move the finger from `from` to `to`
    int liftStep;    // the step that lifts it
    int step = 0;
};

struct GestureState {
    std::vector<Gesture> gestures;
};

GestureState& State() {
    static Static<GestureState> state;
    return *state;
}

// The lowest finger id neither down nor taken by another gesture.
int FreeFinger(const GestureState& state) {
    auto used = [&](int id) {
        for (int i = 0; i < Input::TouchCount(); ++i)
            if (Input::GetTouch(i).fingerId == id) return true;
        // Gestures that have been added but not yet begun do not show up as touches, so the list
        // must be searched too.
        return std::any_of(state.gestures.begin(), state.gestures.end(),
                           [id](const Gesture& g) { return g.fingerId == id; });
    };
    int finger = 0;
    while (used(finger))
        ++finger;
    return finger;
}

int Add(Vector2 from, Vector2 to, int moveFrames, int liftStep) {
    GestureState& state = State();
    const int finger = FreeFinger(state);
    state.gestures.push_back(Gesture{finger, from, to, moveFrames, liftStep});
    return finger;
}

}  // namespace

int ScriptedGestures::AddDrag(Vector2 from, Vector2 to, int frames) {
    // At least one move, even for 0 or less. With 4 frames, step 0 touches down, steps 1 to 4
    // reach 25, 50, 75 and 100 percent, and step 5 lifts.
    const int moveFrames = std::max(frames, 1);
    return Add(from, to, moveFrames, moveFrames + 1);
}

int ScriptedGestures::AddHold(Vector2 at, int frames) {
    // With no move frames, the steps between touch and lift send nothing. The minimum of 1 keeps
    // the lift after the touch.
    return Add(at, at, 0, std::max(frames, 1));
}

void ScriptedGestures::Step() {
    for (Gesture& g : State().gestures) {
        if (g.step == 0)
            InputSystem::BeginTouch(g.fingerId, g.from);
        else if (g.step == g.liftStep)
            InputSystem::EndTouch(g.fingerId, g.to);
        else if (g.step <= g.moveFrames)
            InputSystem::MoveTouch(g.fingerId,
                                   g.from + (g.to - g.from) * (static_cast<float>(g.step) / g.moveFrames));
        ++g.step;
    }
    // The step was already advanced, so it exceeds the lift step only once the lift has been sent.
    // Removing after the loop keeps its iteration valid.
    std::erase_if(State().gestures, [](const Gesture& g) { return g.step > g.liftStep; });
}

bool ScriptedGestures::Busy() {
    return !State().gestures.empty();
}

}  // namespace engine
