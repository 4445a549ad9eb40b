#include "engine/ui/ScriptedGestures.h"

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
    int frames;
    int step = 0;
};

struct GestureState {
    std::vector<Gesture> gestures;
};

GestureState& State() {
    static Static<GestureState> state;
    return *state;
}

}  // namespace

int ScriptedGestures::AddDrag(Vector2 from, Vector2 to, int frames) {
    GestureState& state = State();
    auto used = [&](int id) {
        for (int i = 0; i < Input::TouchCount(); ++i)
            if (Input::GetTouch(i).fingerId == id) return true;
        return std::any_of(state.gestures.begin(), state.gestures.end(),
                           [id](const Gesture& g) { return g.fingerId == id; });
    };
    int finger = 0;
    while (used(finger))
        ++finger;
    state.gestures.push_back(Gesture{finger, from, to, std::max(frames, 1)});
    return finger;
}

void ScriptedGestures::Step() {
    for (Gesture& g : State().gestures) {
        if (g.step == 0)
            InputSystem::BeginTouch(g.fingerId, g.from);
        else if (g.step <= g.frames)
            InputSystem::MoveTouch(g.fingerId,
                                   g.from + (g.to - g.from) * (static_cast<float>(g.step) / g.frames));
        else
            InputSystem::EndTouch(g.fingerId, g.to);
        ++g.step;
    }
    std::erase_if(State().gestures, [](const Gesture& g) { return g.step > g.frames + 1; });
}

bool ScriptedGestures::Busy() {
    return !State().gestures.empty();
}

}  // namespace engine
