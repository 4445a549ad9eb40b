#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"

namespace engine {
class Transform;
}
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

    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    void OnAreaEnter(PlayerP& player);
    void OnAreaExit(PlayerP& player);
    // Fisher–Yates from the last element down.
    void ShufflePoints();
    engine::Routine Wave();

    // No wave starts in the frame the player came in.
    long long enteredFrame = -1;
    engine::Subscription areaEntered;
    engine::Subscription areaLeft;
};
