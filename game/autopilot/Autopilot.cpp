#include "game/autopilot/Autopilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/app/InputScriptAction.h"
#include "engine/app/InputScriptActions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiQuery.h"
#include "extension/gui/GUIController.h"
#include "game/autopilot/AutopilotRoute.h"
#include "game/data/RoomData.h"
#include "game/data/WorldDataP.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/WorldLoader.h"
#include "game/player/PlayerP.h"

namespace {

// Game seconds the pilot stands at the end of a route for the next room's checkpoint to notice it.
constexpr float kCheckpointGrace = 3.f;
// An object that moves less than this in a frame of running game time is at rest (metres).
constexpr float kRestDistance = 1e-4f;
// The least deflection the pilot eases the stick to near a point: still a move to the player.
constexpr float kSlowestStick = 0.05f;
// A stick that changes less than this is not moved again.
constexpr float kStickChange = 1e-3f;

const char* StepName(AutopilotStep step) {
    switch (step) {
        case AutopilotStep::Move:
            return "Move";
        case AutopilotStep::Jump:
            return "Jump";
        case AutopilotStep::Climb:
            return "Climb";
        case AutopilotStep::Action:
            return "Action";
        case AutopilotStep::Wait:
            return "Wait";
        case AutopilotStep::Tap:
            return "Tap";
    }
    return "?";
}

std::string Describe(const engine::Vector3& v) {
    return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", v.x, v.y, v.z);
}

float Horizontal(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool ScreenOpen(std::string_view name) {
    const std::vector<std::string> open = VornExtension::GUI::GUIController::OpenGUIs();
    return std::ranges::find(open, name) != open.end();
}

// The yaw the player turns its stick by: its own camera's, else the main camera's (as PlayerP reads it).
float CameraYaw(const PlayerP& player) {
    if (player._mcamera) return player._mcamera->EulerAngles().y;
    if (engine::Camera* camera = engine::Camera::Main()) return camera->transform().EulerAngles().y;
    return 0.f;
}

}  // namespace

Autopilot* Autopilot::Install(Listener listener) {
    engine::GameObject* object = engine::GameObject::Create("Autopilot");
    engine::GameObject::DontDestroyOnLoad(object);
    Autopilot* pilot = object->AddComponent<Autopilot>();
    pilot->listener_ = std::move(listener);
    return pilot;
}

void Autopilot::Awake() {
    // Before the frame's updates read the controls, as a finger's touch arrives.
    hook_ = engine::Engine::Current().AddHook(engine::FramePhase::PlatformEvents, [this] { Frame(); });
}

void Autopilot::OnDestroy() {
    engine::Engine::Current().RemoveHook(hook_);
}

void Autopilot::Frame() {
    if (ended_) return;
    const long long frame = engine::Time::FrameCount();
    if (engine::Time::RealTime() - progressAt_ > StallSeconds) {
        GiveUp(fmt::format("nothing moved on for {} s (is a screen open that the pilot does not answer?)",
                           StallSeconds));
        return;
    }
    if (!playing_) {
        // The loading screen (and the app-open ad under it) is left to run its course.
        if (!ScreenOpen("PlayGUIP")) return;
        playing_ = true;
    }
    if (AutopilotScreens::GameComplete()) {
        listener_.say(fmt::format("completed the game at frame {}", frame));
        End(true);
        return;
    }
    const AutopilotWaypoint* current =
        route_ && waypoint_ < route_->waypoints.size() ? &route_->waypoints[waypoint_] : nullptr;
    std::string_view keep;
    if (current && current->step == AutopilotStep::Wait && current->until == AutopilotCondition::Screen)
        keep = current->screen;
    if (current && current->step == AutopilotStep::Tap)
        keep = std::string_view(current->path).substr(0, current->path.find('/'));
    if (screens_.Answer(frame, keep) && keep.empty()) return;

    GameplayManagerP* game = GameplayManagerP::Ins();
    PlayerP* player = game ? game->Player() : nullptr;
    CheckPointManager* rooms = game ? game->RoomManager() : nullptr;
    CheckPoint* room = rooms ? rooms->GetCurrentRoom() : nullptr;
    if (!player || !room) return;
    if (const std::string id = room->RoomID(); id != roomID_) {
        engine::Transform* root = room->transform().Parent();
        listener_.say(fmt::format("reached {} at frame {}", id, frame));
        EnterRoom(id, root ? *root : room->transform());
        if (ended_) return;
    }
    if (!player->IsActivated() || engine::Time::TimeScale() == 0.f) return;
    if (!player->IsAlive()) {
        Stick({0.f, 0.f});
        if (dead_) return;
        dead_ = true;
        ++deathsHere_;
        const std::string where =
            fmt::format("waypoint {} at {}", waypoint_, Describe(player->transform().Position()));
        if (deathsHere_ > MaxDeathsInARoom) {
            GiveUp(fmt::format("died {} times; the last time at {}", deathsHere_, where));
            return;
        }
        listener_.say(fmt::format("died in {} at {} at frame {}; replaying the room", roomID_, where, frame));
        return;
    }
    if (dead_) {
        // Replayed from the room's checkpoint: the route starts over.
        dead_ = false;
        StartWaypoint(0);
    }
    if (!route_) return;
    // Waypoints done at once give way to the next in the same frame, so a stop after a move stops at once
    // (at a low frame rate one more frame of the old stick can carry the player a good way on).
    for (size_t played = 0; played <= route_->waypoints.size(); ++played) {
        if (waypoint_ >= route_->waypoints.size()) {
            Stick({0.f, 0.f});
            if (engine::Time::GameTime() - waypointStart_ > kCheckpointGrace)
                GiveUp("the route ended before the next room's checkpoint");
            return;
        }
        if (RunWaypoint(*player) || ended_) return;
        // For whoever authors a route: where each waypoint got done, in the log.
        engine::Log::Info(fmt::format("Autopilot: {} waypoint {} ({}) done at frame {} at {}", roomID_,
                                      waypoint_, StepName(route_->waypoints[waypoint_].step), frame,
                                      Describe(player->transform().Position())));
        StartWaypoint(waypoint_ + 1);
    }
}

void Autopilot::EnterRoom(const std::string& roomID, engine::Transform& roomRoot) {
    roomID_ = roomID;
    roomRoot_ = engine::Ref<engine::Transform>(&roomRoot);
    route_.reset();
    deathsHere_ = 0;
    WorldLoader* loader = WorldLoader::Ins();
    const std::string world = loader && loader->CurrentWorld() ? loader->CurrentWorld()->Name : std::string();
    const std::string path = AutopilotRoute::PathOf(world, roomID);
    if (!engine::Resources::Exists(path)) {
        GiveUp(fmt::format("it has no route: write content/{}.json", path));
        return;
    }
    std::shared_ptr<AutopilotRoute> route = engine::Resources::LoadAsset<AutopilotRoute>(path);
    if (!route) {
        GiveUp(fmt::format("its route content/{}.json cannot be read (see above)", path));
        return;
    }
    std::string problems;
    for (const engine::FieldProblem& problem : route->Problems())
        problems += fmt::format("; {}: {}", problem.field, problem.message);
    if (route->room && route->room->ID != roomID)
        problems += fmt::format("; room: names {}, not the room beside it", route->room->ID);
    if (!problems.empty()) {
        GiveUp(fmt::format("its route content/{}.json cannot be played{}", path, problems));
        return;
    }
    route_ = std::move(route);
    StartWaypoint(0);
}

void Autopilot::StartWaypoint(size_t index) {
    waypoint_ = index;
    waypointStart_ = engine::Time::GameTime();
    progressAt_ = engine::Time::RealTime();
    jumped_ = airborne_ = actionStarted_ = watchedSeen_ = false;
    watchedStill_ = 0;
}

engine::Transform* Autopilot::RoomObject(const std::string& path) const {
    return roomRoot_ ? roomRoot_->Find(path) : nullptr;
}

engine::Vector3 Autopilot::PointOf(const AutopilotWaypoint& waypoint) const {
    if (!waypoint.object.empty())
        if (engine::Transform* object = RoomObject(waypoint.object)) return object->Position() + waypoint.to;
    return roomRoot_ ? roomRoot_->TransformPoint(waypoint.to) : waypoint.to;
}

bool Autopilot::RunWaypoint(PlayerP& player) {
    const AutopilotWaypoint& waypoint = route_->waypoints[waypoint_];
    if (engine::Time::GameTime() - waypointStart_ > waypoint.timeout) {
        GiveUp(fmt::format("it did not get done within {} s", waypoint.timeout));
        return true;
    }
    // A Hides wait also holds once its object has left the room (a piece gone back to its pool).
    const bool mayLeave = waypoint.step == AutopilotStep::Wait && waypoint.until == AutopilotCondition::Hides;
    if (!waypoint.object.empty() && !mayLeave && !RoomObject(waypoint.object)) {
        GiveUp(fmt::format("the room has no object '{}'", waypoint.object));
        return true;
    }
    const engine::Vector3 position = player.transform().Position();
    switch (waypoint.step) {
        case AutopilotStep::Move: {
            const engine::Vector3 target = PointOf(waypoint);
            if (Horizontal(position, target) < waypoint.within) return false;
            Steer(player, target, waypoint.speed);
            return true;
        }
        case AutopilotStep::Jump: {
            Steer(player, PointOf(waypoint), waypoint.speed);
            if (!jumped_) {
                jumped_ = true;
                Jump();
                return true;
            }
            if (!player.IsGrounded()) airborne_ = true;
            return !(airborne_ && player.IsGrounded());
        }
        case AutopilotStep::Climb: {
            const engine::Vector3 target = PointOf(waypoint);
            const bool there = Horizontal(position, target) < waypoint.within &&
                               position.y > target.y - 0.3f && player.IsGrounded() &&
                               !player.IsClimbingLadder && !player.IsClimbing;
            if (there) return false;
            Steer(player, target, waypoint.speed);
            return true;
        }
        case AutopilotStep::Action: {
            if (!player.CanAction()) actionStarted_ = true;
            if (waypoint.object.empty()) {
                Stick({0.f, 0.f});
                // An action that began and ended before this step is done with too.
                return !(player.CanAction() &&
                         (actionStarted_ || engine::Time::GameTime() - waypointStart_ >= ActionStartGrace));
            }
            // Up to the object until its action begins, as a player walks up to a button.
            const engine::Vector3 target = PointOf(waypoint);
            if (actionStarted_ || Horizontal(position, target) < waypoint.within)
                Stick({0.f, 0.f});
            else
                Steer(player, target, waypoint.speed);
            return !(actionStarted_ && player.CanAction());
        }
        case AutopilotStep::Wait:
            Stick({0.f, 0.f});
            return !WaitHolds(waypoint);
        case AutopilotStep::Tap:
            Stick({0.f, 0.f});
            if (!engine::UiQuery::Find(waypoint.path)) return true;
            engine::UiQuery::Tap(waypoint.path);
            return false;
    }
    return false;
}

bool Autopilot::WaitHolds(const AutopilotWaypoint& waypoint) {
    engine::Transform* object = RoomObject(waypoint.object);
    switch (waypoint.until) {
        case AutopilotCondition::Seconds:
            return engine::Time::GameTime() - waypointStart_ >= waypoint.seconds;
        case AutopilotCondition::Arrives:
            return glm::distance(object->Position(), roomRoot_->TransformPoint(waypoint.to)) <
                   waypoint.within;
        case AutopilotCondition::Rests:
        case AutopilotCondition::Moves: {
            const engine::Vector3 now = object->Position();
            const bool seen = watchedSeen_;
            const bool moving = seen && glm::distance(now, watchedLast_) > kRestDistance;
            watchedSeen_ = true;
            watchedLast_ = now;
            if (!seen) return false;
            if (waypoint.until == AutopilotCondition::Moves) return moving;
            watchedStill_ = moving ? 0 : watchedStill_ + 1;
            return watchedStill_ >= RestFrames;
        }
        case AutopilotCondition::Shows:
            return object->gameObject().ActiveInHierarchy();
        case AutopilotCondition::Hides:
            return !object || !object->gameObject().ActiveInHierarchy();
        case AutopilotCondition::Screen:
            return ScreenOpen(waypoint.screen);
        case AutopilotCondition::Spawns: {
            // Counted from the fewest, so a puff that goes back to its pool before the next is spawned
            // does not hide the next one.
            const int children = object->ChildCount();
            const bool seen = watchedSeen_;
            watchedSeen_ = true;
            if (seen && children > watchedChildren_) return true;
            watchedChildren_ = seen ? std::min(watchedChildren_, children) : children;
            return false;
        }
        case AutopilotCondition::Leaves:
            return glm::distance(object->Position(), roomRoot_->TransformPoint(waypoint.to)) >
                   waypoint.within;
    }
    return true;
}

void Autopilot::Steer(PlayerP& player, const engine::Vector3& target, float speed) {
    engine::Vector3 toward = target - player.transform().Position();
    toward.y = 0.f;
    const float length = glm::length(toward);
    if (length < 1e-4f) {
        Stick({0.f, 0.f});
        return;
    }
    // Eased in the last frame's stride, so that a long frame does not carry the player past the point.
    const float stride = player.TargetMoveSpeed() * engine::Time::DeltaTime();
    if (stride > 0.f) speed = std::clamp(length / stride, kSlowestStick, speed);
    // The player turns the stick by the camera's yaw; the pilot turns the way back.
    const engine::Vector3 local =
        glm::inverse(engine::EulerToRotation({0.f, CameraYaw(player), 0.f})) * (toward / length);
    Stick(engine::Vector2(local.x, local.z) * speed);
}

void Autopilot::Stick(const engine::Vector2& stick) {
    if (glm::distance(stick, stick_) < kStickChange) return;
    stick_ = stick;
    engine::InputScriptAction move;
    move.name = "move";
    move.vector = stick;
    engine::InputScriptActions::Dispatch(move);
}

void Autopilot::Jump() {
    engine::InputScriptAction jump;
    jump.name = "jump";
    engine::InputScriptActions::Dispatch(jump);
}

void Autopilot::GiveUp(const std::string& why) {
    std::string where = "before its route";
    if (route_ && waypoint_ < route_->waypoints.size()) {
        const AutopilotWaypoint& waypoint = route_->waypoints[waypoint_];
        where = fmt::format("at waypoint {} ({})", waypoint_, StepName(waypoint.step));
    } else if (route_) {
        where = fmt::format("after its last waypoint ({})", route_->waypoints.size() - 1);
    }
    std::string position;
    if (GameplayManagerP* game = GameplayManagerP::Ins(); game && game->Player())
        position = " with the player at " + Describe(game->Player()->transform().Position());
    listener_.say(fmt::format("could not finish {}: stopped {}{} at frame {}: {}", roomID_, where, position,
                              engine::Time::FrameCount(), why));
    End(false);
}

void Autopilot::End(bool completed) {
    ended_ = true;
    Stick({0.f, 0.f});
    if (listener_.end) listener_.end(completed);
    engine::Engine::Current().Quit();
}
