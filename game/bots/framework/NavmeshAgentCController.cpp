/*
 * Wraps the navigation agent so that bots need not test for a missing or disabled one. Awake finds
 * the agent and switches it off, Active switches it on, and from then on positions and
 * destinations are passed through. The queries read the agent's state and give a fixed answer when
 * there is none.
 */
#include "game/bots/framework/NavmeshAgentCController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/NavmeshExtension.h"

bool NavmeshAgentCController::AgentEnabled() const {
    const engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent && navAgent->IsEnabled();
}

void NavmeshAgentCController::Active(bool active) {
    isActivated = active;
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetEnabled(active);
}

void NavmeshAgentCController::SetPosition(const engine::Vector3& point) {
    if (!AgentEnabled()) return;
    // The velocity is cleared after the warp, so the agent does not carry its old motion on from
    // the new place.
    agent->Warp(point);
    agent->SetVelocity(engine::Vector3{0.f});
}

void NavmeshAgentCController::SetPosition(const engine::Transform& point) {
    // Goes through the virtual overload, so a class overriding that one changes both.
    SetPosition(point.Position());
}

void NavmeshAgentCController::SetDestination(const engine::Vector3& target) {
    if (AgentEnabled()) agent->SetDestination(target);
}

void NavmeshAgentCController::SetSpeed(float speed) {
    // Unlike the moves, this also reaches a disabled agent, so a speed can be set before
    // Active(true).
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->speed = speed;
}

void NavmeshAgentCController::RandomMove() {
    if (!AgentEnabled()) return;
    // A uniform point of the ball: a direction on the sphere, scaled by the cube root of a uniform draw.
    const float z = engine::Random::Range(-1.f, 1.f);
    const float angle = engine::Random::Range(0.f, 2.f * glm::pi<float>());
    // Radius of the sphere's horizontal circle at height z: 0.8 for z = 0.6. The max keeps a
    // rounding error from putting a negative number under the root.
    const float ring = std::sqrt(std::max(0.f, 1.f - z * z));
    const engine::Vector3 direction{ring * std::cos(angle), z, ring * std::sin(angle)};
    // Half the radius encloses an eighth of the volume: with a walkRadius of 10, a draw of 0.125
    // gives 5 m. Scaling by the plain draw would crowd the points around the bot.
    const float distance = walkRadius * std::cbrt(engine::Random::Value());
    const engine::Vector3 target = GetReachablePosition(transform().Position() + direction * distance);
    // When the projection finds no mesh, the bot keeps its former destination.
    if (VornExtension::NavmeshExtension::IsOnMesh(target)) agent->SetDestination(target);
}

engine::Vector3 NavmeshAgentCController::GetReachablePosition(const engine::Vector3& position) const {
    return VornExtension::NavmeshExtension::SamplePosition(position, walkRadius);
}

float NavmeshAgentCController::InteractionRange() const {
    const engine::NavMeshAgent* navAgent = agent.Get();
    return (navAgent ? navAgent->stoppingDistance : 0.f) + 3.f;
}

bool NavmeshAgentCController::IsReachTarget() const {
    const engine::NavMeshAgent* navAgent = agent.Get();
    // A missing agent counts as arrived, so code waiting for the arrival does not wait forever.
    if (!navAgent) return true;
    return glm::distance(transform().Position(), navAgent->Destination()) < 0.5f;
}

bool NavmeshAgentCController::IsMoving() const {
    const engine::NavMeshAgent* navAgent = agent.Get();
    // The small threshold lets a nearly still agent count as standing.
    return navAgent && glm::length(navAgent->Velocity()) > 0.01f;
}

float NavmeshAgentCController::SpeedPercent() const {
    const engine::NavMeshAgent* navAgent = agent.Get();
    // Guards the division below. With a top speed of 4, a velocity of length 1 gives 0.25.
    if (!navAgent || navAgent->speed <= 0.f) return 0.f;
    return glm::length(navAgent->Velocity()) / navAgent->speed;
}

void NavmeshAgentCController::Awake() {
    if (!agent) agent = engine::Ref<engine::NavMeshAgent>(gameObject().GetComponent<engine::NavMeshAgent>());
    // Goes to the agent directly rather than through Active, which leaves isActivated as it was.
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetEnabled(false);
}

std::vector<engine::FieldProblem> NavmeshAgentCController::ContentProblems() const {
    std::vector<engine::FieldProblem> problems;
    if (!agent && !gameObject().GetComponent<engine::NavMeshAgent>())
        problems.push_back({"agent", "add a NavMeshAgent to the object, or the bot cannot move"});
    if (walkRadius <= 0.f) problems.push_back({"walkRadius", "must be above 0 metres"});
    return problems;
}

void NavmeshAgentCController::RegisterType() {
    engine::TypeRegistry::Component<NavmeshAgentCController>("NavmeshAgentCController")
        .Field("walkRadius", &NavmeshAgentCController::walkRadius)
        .Field("agent", &NavmeshAgentCController::agent);
}
