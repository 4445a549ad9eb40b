#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/autopilot/AutopilotScreens.h"

class AutopilotRoute;
class PlayerP;
struct AutopilotWaypoint;
namespace engine {
class Transform;
}

// The built-in pilot (`--autoplay`): plays every room along the route authored beside it
// (AutopilotRoute), steering the movement stick and pressing Jump as a player would, through the same
// controls an input script drives, and answers each screen as it opens (AutopilotScreens). It says each
// room it reaches with its frame; when a room cannot be finished it names the room and where it stopped,
// and ends the run. Its work runs at the start of each frame, before the game reads its input.
class Autopilot : public engine::Component {
  public:
    // How a room may end: a death replays the room from its checkpoint, this many times.
    static constexpr int MaxDeathsInARoom = 2;
    // Frames of running game time an object must stand still to be at rest.
    static constexpr int RestFrames = 10;
    // Game seconds an Action step gives the action in reach to begin.
    static constexpr float ActionStartGrace = 0.5f;
    // Real seconds without a waypoint begun after which the pilot gives up: a screen it does not answer
    // stops game time, and with it every waypoint's own timeout.
    static constexpr float StallSeconds = 120.f;

    struct Listener {
        std::function<void(const std::string& line)> say;
        // Once, as the run ends: true when the game was completed.
        std::function<void(bool completed)> end;
    };

    const char* TypeName() const override { return "Autopilot"; }

    // Puts the pilot on an object of its own that survives world loads.
    static Autopilot* Install(Listener listener);

    void Awake() override;
    void OnDestroy() override;

  private:
    void Frame();
    void EnterRoom(const std::string& roomID, engine::Transform& roomRoot);
    void StartWaypoint(size_t index);
    // Plays the current waypoint for this frame; false once it is done.
    bool RunWaypoint(PlayerP& player);
    bool WaitHolds(const AutopilotWaypoint& waypoint);
    engine::Transform* RoomObject(const std::string& path) const;
    engine::Vector3 PointOf(const AutopilotWaypoint& waypoint) const;
    void Steer(PlayerP& player, const engine::Vector3& target, float speed);
    void Stick(const engine::Vector2& stick);
    void Jump();
    void GiveUp(const std::string& why);
    void End(bool completed);

    Listener listener_;
    int hook_ = 0;
    AutopilotScreens screens_;
    bool playing_ = false;  // the play screen has opened once
    bool ended_ = false;
    std::string roomID_;
    engine::Ref<engine::Transform> roomRoot_;
    std::shared_ptr<AutopilotRoute> route_;
    size_t waypoint_ = 0;
    float waypointStart_ = 0.f;  // game time
    float progressAt_ = 0.f;     // real time of the last waypoint begun
    int deathsHere_ = 0;
    bool dead_ = false;
    // The running waypoint's progress.
    bool jumped_ = false;
    bool airborne_ = false;
    bool actionStarted_ = false;
    int watchedStill_ = 0;  // frames the watched object has stood still
    bool watchedSeen_ = false;
    engine::Vector3 watchedLast_{0.f};
    int watchedChildren_ = 0;  // the fewest children the watched object has had since the wait began
    engine::Vector2 stick_{0.f, 0.f};
};
