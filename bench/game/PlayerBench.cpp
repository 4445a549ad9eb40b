// The player's frame: the whole engine frame of a level with a few hundred static colliders while the player
// moves with its input held, in three situations that ask different casts of the frame update: walking in
// the open, pressing against a low wall whose top has no headroom (both hands find the top, so the room
// check runs and refuses), and climbing a ladder. Besides the time, each reports the scene queries and the
// heap allocations of a frame in steady state; the player's casts and checks should allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/game/GamePlayerWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/player/movement/PlayerMoveConfigsP.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Idle is the baseline: the same level and player, not activated (no motion, no casts, no checks), so that
// the other situations' times read as ratios to it.
enum class Situation { Idle, Walk, LedgeWithoutRoom, Ladder };

// Frames run before measuring, so that the player has reached its situation and settled in it.
constexpr int warmUpFrames = 120;
constexpr int measuredFrames = 2000;
// The walk turns the stick at this rate, so that the player circles in the open (radius 5 m at 5 m/s).
constexpr float turnRate = 1.f;  // radians per second of game time

// The lowest layer in a mask; the ladder goes on the layer the ladder ray looks for.
int LowestLayer(int mask) {
    for (int layer = 0; layer < 32; ++layer)
        if ((mask >> layer) & 1) return layer;
    return 0;
}

// The game's player (content tuning and view presets, the berry model, trigger manager, camera rig, input
// manager and a main camera) on a level of 309 static colliders: walls around the floor, 300 crates of 1
// to 2.5 m at 3 m spacing around a clear middle 28 m square, a low wall with a slab over its top, and a
// ladder 200 m high.
class PlayerLevel : public GamePlayerWorld {
  public:
    explicit PlayerLevel(Situation situation) {
        BuildLevel();
        switch (situation) {
            case Situation::Idle:
                player->SetIsActivated(false);
                break;
            case Situation::Walk:
                break;
            case Situation::LedgeWithoutRoom:
                player->SetPosition(Vector3{-10.f, 0.f, -12.5f}, engine::IdentityRotation);
                break;
            case Situation::Ladder:
                player->SetPosition(Vector3{10.f, 0.f, -12.f}, engine::IdentityRotation);
                break;
        }
        for (int frame = 0; frame < warmUpFrames; ++frame)
            Frame(situation);
    }

    // One engine frame with the stick held as the situation wants it.
    void Frame(Situation situation) {
        if (situation == Situation::Walk) {
            walkAngle += turnRate * engine::Time::DeltaTime();
            stick = Vector2{std::cos(walkAngle), std::sin(walkAngle)};
        } else {
            stick = Vector2{0.f, 1.f};
        }
        engine.Tick();
    }

    // Whether the player is still where the situation put it.
    bool Holds(Situation situation) const {
        if (!player->IsAlive() || player->IsClimbing) return false;
        switch (situation) {
            case Situation::Idle:
                return !player->IsActivated();
            case Situation::Walk:
                return player->IsGrounded() && !player->IsClimbingLadder && player->IsMoving();
            case Situation::LedgeWithoutRoom:
                return player->IsGrounded() && !player->IsClimbingLadder;
            case Situation::Ladder:
                return player->IsClimbingLadder;
        }
        return false;
    }

  private:
    void BuildLevel() {
        Box("WallNorth", {0.f, 2.f, 30.5f}, {62.f, 4.f, 1.f});
        Box("WallSouth", {0.f, 2.f, -30.5f}, {62.f, 4.f, 1.f});
        Box("WallEast", {30.5f, 2.f, 0.f}, {1.f, 4.f, 62.f});
        Box("WallWest", {-30.5f, 2.f, 0.f}, {1.f, 4.f, 62.f});
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < 20; ++column) {
                const float x = -28.5f + 3.f * static_cast<float>(column);
                const float z = -28.5f + 3.f * static_cast<float>(row);
                if (std::abs(x) < 14.f && std::abs(z) < 14.f) continue;
                const float height = 1.f + 0.5f * static_cast<float>((row + column) % 4);
                Box("Crate", {x, height * 0.5f, z}, {1.f, height, 1.f});
            }
        }
        // The low wall's top is 1.5 m up, within the hands' reach; the slab 1 m above it leaves no room.
        Box("LowWall", {-10.f, 0.75f, -10.f}, {4.f, 1.5f, 1.6f});
        Box("Slab", {-10.f, 2.6f, -10.f}, {4.f, 0.2f, 1.6f});
        Box("Ladder", {10.f, 100.f, -10.1f}, {1.f, 200.f, 0.2f})
            ->gameObject()
            .SetLayer(LowestLayer(configs->LadderCast.Layer));
    }

    float walkAngle = 0.f;
};

void BM_PlayerFrame(benchmark::State& state, Situation situation) {
    PlayerLevel level(situation);
    // A tuning that failed to load would leave a player that stands still, and figures that mean nothing.
    if (engine::Log::ErrorCount() > 0) {
        state.SkipWithError("the level or the game's content reported errors while loading");
        return;
    }
    if (!level.Holds(situation)) {
        state.SkipWithError("the player did not reach its situation during the warm-up");
        return;
    }
    const std::uint64_t queriesBefore = engine::Physics::QueryCount();
    bench::AllocationScope allocations;
    for (auto _ : state)
        level.Frame(situation);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / frames;
    state.counters["casts_per_frame"] =
        static_cast<double>(engine::Physics::QueryCount() - queriesBefore) / frames;
    if (!level.Holds(situation)) state.SkipWithError("the player left its situation while measured");
}
BENCHMARK_CAPTURE(BM_PlayerFrame, Idle, Situation::Idle)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayerFrame, Walk, Situation::Walk)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayerFrame, LedgeWithoutRoom, Situation::LedgeWithoutRoom)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayerFrame, Ladder, Situation::Ladder)
    ->Iterations(measuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
