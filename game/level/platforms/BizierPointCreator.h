#pragma once
#include <vector>

#include "game/level/platforms/BasePointCreator.h"

// A path along the cubic Bézier curve of four control markers, sampled at even steps of the curve
// parameter.
class BizierPointCreator : public BasePointCreator {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "BizierPointCreator"; }

    // Start, first handle, second handle, end.
    std::vector<engine::Ref<engine::Transform>> controlPoints;
    // Samples of the curve; whether the end itself is among them depends on the rounding of the steps.
    int numOfPoint = 5;

    // The points, then the handle lines start–first handle and second handle–end.
    void DrawGizmos() const override;
    std::vector<engine::FieldProblem> ContentProblems() const override;

  protected:
    std::vector<engine::Vector3> BuildPath() const override;

  private:
    bool HasControlPoints() const;
};
