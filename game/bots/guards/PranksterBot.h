#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "game/bots/framework/BotC.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine
namespace VornExtension {
class RecylableObject;
}

// The prankster: moves only by parabolic leaps. It hops between its guard points and, once the player
// has stayed in its zone for TimeToCatch, marks where the player stands, lets the mark follow them for a
// second and leaps onto it; landing within reach of the player kills them. A player who cannot be
// placed on the mesh starts no leap, and a mark already out stays where the player was last placed.
class PranksterBot : public BotC<PranksterBot> {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "PranksterBot"; }

    // Height (m) and duration (game s) of the hops between guard points and of the leaps at the player.
    static constexpr float GuardLeapHeight = 5.f;
    static constexpr float GuardLeapDuration = 0.5f;
    static constexpr float ChaseLeapHeight = 7.f;
    static constexpr float ChaseLeapDuration = 0.6f;
    // Real seconds the mark follows the player before the leap, and the rest after it.
    static constexpr float MarkFollowTime = 1.f;
    static constexpr float LeapRecovery = 0.4f;

    float sampleDistance = 1.5f;       // metres
    float CatchCftDistance = 3.f;      // metres
    float TimeToCatch = 1.5f;          // game seconds
    float TimeChangeGuardPoint = 2.f;  // game seconds
    float lookSpeed = 5.f;
    float lookDistance = 5.f;  // metres
    engine::Ref<engine::Transform> CatchCFT;
    engine::Ref<engine::Transform> LookPoint;
    engine::Ref<engine::Transform> Head;
    std::shared_ptr<engine::AudioClip> CatchSound;
    std::vector<engine::Ref<engine::Transform>> GuardPoints;
    // The landing mark, and the effect of a touchdown (pool templates).
    engine::Ref<VornExtension::RecylableObject> hitEffect;
    engine::Ref<VornExtension::RecylableObject> hitEndEffect;

    engine::Vector3 PlayerPosition{0.f};
    int guardIndex = -1;
    // A marked leap is under way: from the mark's appearance until the bot may leap again.
    bool IsJump = false;
    // The mark now shown.
    engine::Ref<VornExtension::RecylableObject> hitVfx;
    engine::Vector3 startPos{0.f};
    engine::Vector3 endPos{0.f};
    engine::Vector3 followPos{0.f};

    // A chase player, not invincible, in the zone for longer than TimeToCatch (no mesh test).
    bool NeedChasePlayer() const;
    engine::Transform* GetNextGuardPoint();
    void CalculatePlayer();
    void UpdateLook();
    // A leap to `target`.
    void JumpParabola(float height, float duration, const engine::Vector3& target);
    // The marked leap at the player: the mark follows `target` for a second, then the bot leaps onto it.
    void JumpParabolaTaget(float height, float duration, const engine::Vector3& target);
    // Kills the player at once and takes the camera; the player moves again 0.4 real seconds later.
    void CatchPlayer(PlayerP& player);
    // A leap in the air (between take-off and touchdown).
    bool IsLeaping() const { return leap_.phase == LeapPhase::Flight; }

    void CollectMovePoints(std::vector<const engine::Transform*>& points) const override;
    void InitStateMachine() override;
    void Calculating() override;
    void Awake() override;
    void OnDisable() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    // The leap (Parabola) and the marked leap's timing are stepped every frame from the bot's own fields
    // rather than run as routines, so that the hops of a round allocate nothing.
    enum class LeapPhase { None, WindUp, Flight, Settle };
    struct Leap {
        LeapPhase phase = LeapPhase::None;
        float height = 0.f;
        float duration = 0.f;
        float t = 0.f;
        float since = 0.f;  // game time the phase began
        engine::Vector3 target{0.f};
    };
    // The routine Parabola(height, duration, target): the jump clip, 0.2 s of wind-up, the arc, a rest of
    // duration + 0.1 s, then a turn towards the player when the chase holds.
    void Parabola(float height, float duration, const engine::Vector3& target);
    void StepLeap();
    // The marked leap: the take-off 1 real second after the mark, and the next leap allowed duration + 0.4
    // real seconds after that.
    void StepMarkedLeap();
    engine::Routine ReleaseCaught(engine::Ref<PlayerP> player);
    void DropMark();
    // Back on its guard points: the leap and its mark are called off and the catch delay restarts.
    void OnPlayerRevive();

    Leap leap_;
    bool markFollowing_ = false;
    float markShownAt_ = 0.f;  // real time
    float markedDuration_ = 0.f;
    float markedHeight_ = 0.f;
    float leapAgainAt_ = 0.f;  // real time
    engine::Subscription revived_;
};
