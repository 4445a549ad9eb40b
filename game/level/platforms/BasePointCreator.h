#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// Base of the authoring tools that build a path of world points for a level designer to copy into a
// platform's markers; the game itself never asks them.
class BasePointCreator : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BasePointCreator"; }

    // Where the designer keeps the markers made from the path (authoring only).
    engine::Ref<engine::Transform> pointParents;
    // The path comes back from its end to its start.
    bool reversePath = false;
    // The tag the designer gives the markers (authoring only).
    std::string pointTag;
    // Records the path's points (and any handles) in the debug-shape list when DrawGizmos is asked.
    bool drawGizmos = false;
    // Radius of the drawn points.
    float gizmosSize = 0.1f;

    // The path's world points.
    std::vector<engine::Vector3> GetPath() const;
    // The path's points as spheres in the debug-shape list, when drawGizmos.
    virtual void DrawGizmos() const;

  protected:
    virtual std::vector<engine::Vector3> BuildPath() const = 0;
};
