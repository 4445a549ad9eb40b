#pragma once

namespace engine {

class Engine;

// Hooks navigation into the engine: each scene that loads gets its navigation mesh built from its
// sources, and agents move once per frame right after the frame updates and routines (before tweens and
// late updates, at FramePhase::Tweens order kAgentOrder). The bots set destinations and speeds in their
// Update, so the agents act on them in the same frame and cameras in LateUpdate see where they ended.
class NavigationSystem {
  public:
    static void Install(Engine& engine);
    static constexpr int kAgentOrder = -100;
};

}  // namespace engine
