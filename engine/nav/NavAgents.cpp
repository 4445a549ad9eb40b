#include "engine/nav/internal/NavAgents.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/internal/NavCrowd.h"
#include "engine/nav/internal/NavMeshData.h"

namespace engine {

namespace {

constexpr int kFirstCapacity = 32;
// Long frames are cut into steps of at most this many seconds, so agents do not tunnel into each other.
constexpr float kMaxStep = 1.f / 30.f;
constexpr int kMaxSteps = 8;
// The path ends this close to the stopping distance count as reached: the crowd slows down on its
// own near the end of a path and would otherwise creep towards it for long.
constexpr float kArrivalTolerance = 0.05f;
// An object found farther than this from where the agent last put it was moved by someone else.
constexpr float kMovedTolerance = 1e-3f;
// Slower than this (metres per second) an agent keeps its facing, so one that creeps or idles does not spin.
constexpr float kTurningSpeed = 0.1f;

struct State {
    // The crowd refers to the mesh: made after the mesh's holder, the agents' state goes first at shutdown.
    State() { NavMeshData::Current(); }

    std::vector<NavMeshAgent*> agents;
    std::unique_ptr<NavCrowd> crowd;
};

State& Current() {
    static Static<State> state;
    return *state;
}

NavCrowd::AgentParams ParamsOf(const NavMeshAgent& agent, float maxSpeed) {
    return {agent.radius, agent.height, maxSpeed, agent.acceleration};
}

}  // namespace

void NavAgents::Register(NavMeshAgent& agent) {
    State& state = Current();
    if (std::find(state.agents.begin(), state.agents.end(), &agent) == state.agents.end())
        state.agents.push_back(&agent);
    if (NavMeshData::Current())
        agent.Place(agent.transform().Position() - Vectors::Up * agent.baseOffset, true);
}

void NavAgents::Unregister(NavMeshAgent& agent) {
    State& state = Current();
    if (agent.motion_.slot >= 0 && state.crowd) state.crowd->Remove(agent.motion_.slot);
    agent.motion_.slot = -1;
    agent.ForgetPath();
    std::erase(state.agents, &agent);
}

NavCrowd* NavAgents::Crowd() {
    return Current().crowd.get();
}

int NavAgents::AddToCrowd(NavMeshAgent& agent, const Vector3& position) {
    State& state = Current();
    NavMeshData* mesh = NavMeshData::Current();
    if (!mesh) return -1;
    if (!state.crowd) {
        state.crowd = NavCrowd::Create(*mesh, kFirstCapacity, std::max(mesh->AgentSize().radius, 0.5f));
        if (!state.crowd) {
            Log::Error("Navigation: the agents' crowd could not be set up; agents stay where they are");
            return -1;
        }
    }
    if (state.crowd->Count() >= state.crowd->Capacity()) {
        // Detour's crowd has a fixed size: move everyone into one twice as big, keeping their motion.
        struct Moving {
            NavMeshAgent* agent;
            Vector3 position;
            Vector3 velocity;
        };
        std::vector<Moving> moving;
        for (NavMeshAgent* other : state.agents)
            if (other->motion_.slot >= 0)
                moving.push_back({other, state.crowd->Position(other->motion_.slot),
                                  state.crowd->Velocity(other->motion_.slot)});
        auto bigger =
            NavCrowd::Create(*mesh, state.crowd->Capacity() * 2, std::max(mesh->AgentSize().radius, 0.5f));
        if (!bigger) {
            Log::Error(fmt::format("Navigation: no room for more than {} agents; '{}' stays off the mesh",
                                   state.crowd->Capacity(), agent.gameObject().Path()));
            return -1;
        }
        state.crowd = std::move(bigger);
        for (const Moving& m : moving) {
            m.agent->motion_.slot = state.crowd->Add(m.position, ParamsOf(*m.agent, m.agent->speed));
            if (m.agent->motion_.slot < 0) continue;
            state.crowd->SetVelocity(m.agent->motion_.slot, m.velocity);
            if (m.agent->motion_.hasPath && !m.agent->motion_.arrived && !m.agent->Replan())
                m.agent->ForgetPath();
        }
    }
    return state.crowd->Add(position, ParamsOf(agent, agent.speed));
}

void NavAgents::DropCrowd() {
    State& state = Current();
    for (NavMeshAgent* agent : state.agents) {
        agent->motion_.slot = -1;
        agent->ForgetPath();
    }
    state.crowd.reset();
}

void NavAgents::PlaceAll() {
    if (!NavMeshData::Current()) return;
    for (NavMeshAgent* agent : Current().agents) {
        const Vector3 at = agent->transform().Position();
        if (!agent->Place(at - Vectors::Up * agent->baseOffset, true))
            Log::Warning(fmt::format(
                "NavMeshAgent on '{}': no navigation mesh near ({:.2f}, {:.2f}, {:.2f}); it stays "
                "off the mesh until warped onto it. Move the object onto a walkable floor.",
                agent->gameObject().Path(), at.x, at.y, at.z));
    }
}

void NavAgents::Step(float seconds) {
    State& state = Current();
    NavMeshData* mesh = NavMeshData::Current();
    if (!state.crowd || !mesh || !(seconds > 0.f)) return;
    NavCrowd& crowd = *state.crowd;

    for (NavMeshAgent* agent : state.agents) {
        if (agent->motion_.slot < 0) continue;
        if (agent->updatePosition) {
            const Vector3 now = agent->transform().Position();
            if (glm::distance(now, agent->motion_.lastWritten) > kMovedTolerance) agent->FollowTransform(now);
        }
        if (agent->motion_.slot >= 0) agent->motion_.stepStart = crowd.Position(agent->motion_.slot);
    }

    const int steps = std::clamp(static_cast<int>(std::ceil(seconds / kMaxStep)), 1, kMaxSteps);
    const float step = seconds / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        for (NavMeshAgent* agent : state.agents) {
            if (agent->motion_.slot < 0) continue;
            float maxSpeed = agent->isStopped ? 0.f : std::max(agent->speed, 0.f);
            if (agent->motion_.hasPath && !agent->motion_.arrived) {
                const float left = agent->motion_.remaining - std::max(agent->stoppingDistance, 0.f);
                if (left <= kArrivalTolerance) {
                    agent->motion_.arrived = true;
                    crowd.ClearTarget(agent->motion_.slot);
                } else if (agent->autoBraking) {
                    // The speed from which braking at full deceleration stops right at the stopping distance.
                    maxSpeed = std::min(maxSpeed, std::sqrt(2.f * std::max(agent->acceleration, 0.f) * left));
                }
            }
            crowd.SetParams(agent->motion_.slot, ParamsOf(*agent, maxSpeed));
        }
        crowd.Update(step);
        for (NavMeshAgent* agent : state.agents)
            if (agent->motion_.slot >= 0) agent->RefreshRemaining();
    }

    for (NavMeshAgent* agent : state.agents) {
        if (agent->motion_.slot < 0) continue;
        const Vector3 position = crowd.Position(agent->motion_.slot);
        // Only the agent's own motion moves the object: an idle agent leaves a lifted or tweened object be.
        if (agent->updatePosition && glm::distance(position, agent->motion_.stepStart) > 1e-5f)
            agent->WriteTransform(position);
        const Vector3 velocity = crowd.Velocity(agent->motion_.slot);
        const Vector3 heading(velocity.x, 0.f, velocity.z);
        if (agent->updateRotation && glm::length(heading) > kTurningSpeed)
            agent->TurnTowards(heading, seconds);
    }
}

}  // namespace engine
