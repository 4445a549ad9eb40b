#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}
class PlayerP;
class PlayerTriggerArea;

// Lava that rises in waves while the player is in its area: every wave marks two of the spawn points,
// drawn at random, with a warning and then puts a lava piece on each. Whether lava kills is the business
// of the piece (a Trap on it, say); pieces and warnings go back to their pool after their own lifetime.
class LavaTrap : public engine::Component {
  public:
    static void RegisterType();

    // Game seconds from the start of one wave to the earliest start of the next.
    static constexpr float WaveInterval = 2.5f;
    // Spawn points that receive lava in every wave.
    static constexpr int PointsPerWave = 2;
    // Metres above a spawn point at which its warning appears.
    static constexpr float WarningHeight = 1.f;
    // Game seconds from a warning to its lava piece.
    static constexpr float LavaDelay = 0.5f;
    // Strike mode: game seconds from the piece to the moment its collider strikes, and how long it does.
    static constexpr float StrikeDelay = 0.7f;
    static constexpr float StrikeTime = 0.1f;

    const char* TypeName() const override { return "LavaTrap"; }

    // Strike mode: the piece appears with its warning and strikes once, briefly, a moment later; otherwise
    // it appears after the warning, as it is.
    bool checkLavaBot = false;
    // The spawn points; at least two. Their order is shuffled by every wave.
    std::vector<engine::Ref<engine::Transform>> trans;
    // The area the player must be in.
    engine::Ref<PlayerTriggerArea> playerTriggerArea;
    // The lava piece; it carries a collider.
    engine::Ref<VornExtension::RecylableObject> _recylableObject;
    // The warning marker.
    engine::Ref<VornExtension::RecylableObject> warning;

    // Game seconds from timeStart before the next wave may start: 0 on entering, then WaveInterval.
    float TimeSpawn = 0.f;
    // The player is inside the area.
    bool checkTrigger = false;
    // Game time at which the current interval began.
    float timeStart = 0.f;

    void Start() override;
    void Update() override;
    // Deactivation ends the wave under way, and switching the component off does too.
    void OnDisable() override;

    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void OnAreaEnter(PlayerP& player);
    void OnAreaExit(PlayerP& player);
    // One wave under way: its points and where it stands. Waves live here rather than in a routine each, so
    // that a lava room allocates nothing once running.
    struct Wave {
        enum class Step { Lava, StrikeOn, StrikeOff };
        // The points of this wave, whatever happens to the list meanwhile.
        std::array<engine::Ref<engine::Transform>, PointsPerWave> points;
        size_t count = 0;
        size_t next = 0;  // the point being served
        Step step = Step::Lava;
        double until = 0.;   // game time at which the current wait ends
        long long from = 0;  // frame in which it began: a wait ends on a later frame
        engine::Ref<engine::Collider> strike;
    };

    // Fisher–Yates from the last element down.
    void ShufflePoints();
    void StartWave();
    // Warns at the wave's points from `next` on until it has to wait; false once every point is served.
    bool Serve(Wave& wave);
    // Goes on after a wait that is over; false once the wave is done.
    bool Resume(Wave& wave);
    static void Wait(Wave& wave, Wave::Step step, float seconds);

    // No wave starts in the frame the player came in.
    long long enteredFrame = -1;
    // Waves under way, oldest first (one at a time unless frames are very long); the list keeps its room.
    std::vector<Wave> waves;
    engine::Subscription areaEntered;
    engine::Subscription areaLeft;
};
