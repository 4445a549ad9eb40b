#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// A bot's hold on its navigation agent. The agent starts disabled (off the mesh) until the bot calls
// Active(true); moves asked of a disabled agent are ignored.
class NavmeshAgentCController : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "NavmeshAgentCController"; }

    // Metres: radius of random wandering and of the projection onto the mesh.
    float walkRadius = 10.f;
    // The agent on this object when unset.
    engine::Ref<engine::NavMeshAgent> agent;
    // The last value given to Active.
    bool isActivated = false;

    void Active(bool active);
    // While the agent is enabled: warps it to `point` with no velocity.
    virtual void SetPosition(const engine::Vector3& point);
    void SetPosition(const engine::Transform& point);
    // While the agent is enabled.
    void SetDestination(const engine::Vector3& target);
    // Metres per second.
    void SetSpeed(float speed);
    // While the agent is enabled: a random point within walkRadius, projected onto the mesh, as destination.
    void RandomMove();
    // The projection of `position` onto the walkable mesh within walkRadius (off the mesh: see
    // NavmeshExtension::SamplePosition).
    engine::Vector3 GetReachablePosition(const engine::Vector3& position) const;
    // The agent's stopping distance plus 3 metres.
    float InteractionRange() const;
    // Closer than 0.5 m to the agent's destination.
    bool IsReachTarget() const;
    bool IsMoving() const;
    // The agent's speed over its top speed (1 at full speed, 0 for an agent that may not move).
    float SpeedPercent() const;
    engine::NavMeshAgent* Agent() const { return agent.Get(); }

    void Awake() override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  private:
    bool AgentEnabled() const;
};
