#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace VornExtension {

// Point and polyline helpers over 3-vectors.
class Vector3Extension {
  public:
    // Each coordinate uniformly random within ± its range of the same coordinate of `pos`.
    static engine::Vector3 GetRandomInRange(const engine::Vector3& pos, float rangeX, float rangeY,
                                            float rangeZ);
    static engine::Vector3 GetRandomInRange(const engine::Vector3& pos, float range);
    // Each component rounded to `decimalPlaces` places (0..15), ties to the even neighbour.
    static engine::Vector3 Round(const engine::Vector3& vector3, int decimalPlaces);
    static engine::Vector3 GetMiddlePoint(const engine::Vector3& a, const engine::Vector3& b);
    // Projection of `point` onto the line through `linePoint` along `lineVect`; `linePoint` itself when the
    // line has (almost) no direction.
    static engine::Vector3 GetProjectionPoint(const engine::Vector3& point, const engine::Vector3& lineVect,
                                              const engine::Vector3& linePoint);
    // The point of segment a-b closest to p; `a` for a segment of no length.
    static engine::Vector3 ClosestPointOnLineSegment(const engine::Vector3& p, const engine::Vector3& a,
                                                     const engine::Vector3& b);
    static engine::Vector3 ClosestPointOnLineSegment(float px, float py, float pz, float ax, float ay,
                                                     float az, float bx, float by, float bz);
    // Squared distance <= range².
    static bool IsInRange(const engine::Vector3& p, const engine::Vector3& target, float range);
    // Inside the box around `rectPosition` whose half-extents are `rectSize` (borders excluded).
    static bool IsInRect(const engine::Vector3& point, const engine::Vector3& rectPosition,
                         const engine::Vector3& rectSize);
    // Angle of the direction in the XY plane from +X, in degrees (-180..180).
    static float GetRightZAngle(const engine::Vector3& direction);
    // Length of the polyline; 0 for fewer than two points.
    static float TotalDistance(const std::vector<engine::Vector3>& points);

    // Resamples a polyline at about `distance` apart (never closer than 0.015).
    static std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& points, float distance);
    // Resamples a polyline into at least `pointCount` evenly spaced samples. The samples keep every vertex a
    // step would jump over and both end points (the last may follow a sample very close to it). Lists that
    // are empty or too short to split come back unchanged.
    static std::vector<engine::Vector3> Split(const std::vector<engine::Vector3>& points, int pointCount);

    // `direction` turned about the world up axis by -angle and +angle (degrees), then numOfRay directions
    // spread over the cone: for i = 1..numOfRay, turned by (2 × angle / numOfRay) × i - angle.
    static std::vector<engine::Vector3> GetConeDirections(const engine::Vector3& direction, float angle,
                                                          int numOfRay);
};

}  // namespace VornExtension
