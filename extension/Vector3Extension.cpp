/*
 * Does stateless arithmetic on points, segments, polylines and ray fans. The polyline functions
 * build on each other: resampling by distance turns the total length into a sample count, and
 * resampling by count derives its step from that length and walks the segments. Lines and segments
 * of almost no length are handled before any division by their length.
 */
#include "extension/Vector3Extension.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Random.h"

namespace VornExtension {

using engine::Vector3;

Vector3 Vector3Extension::GetRandomInRange(const Vector3& pos, float rangeX, float rangeY, float rangeZ) {
    // A negative range means the same span as its positive.
    auto around = [](float centre, float range) {
        const float r = std::abs(range);
        return centre + engine::Random::Range(-r, r);
    };
    // The axes are drawn independently, so the points fill a box rather than a sphere.
    const float x = around(pos.x, rangeX);
    const float y = around(pos.y, rangeY);
    const float z = around(pos.z, rangeZ);
    return {x, y, z};
}

Vector3 Vector3Extension::GetRandomInRange(const Vector3& pos, float range) {
    return GetRandomInRange(pos, range, range, range);
}

// At one decimal place, 0.25 scales to 2.5 and becomes 0.2, while 0.75 scales to 7.5 and becomes
// 0.8.
Vector3 Vector3Extension::Round(const Vector3& vector3, int decimalPlaces) {
    ENGINE_ASSERT(decimalPlaces >= 0 && decimalPlaces <= 15,
                  fmt::format("Round to {} decimal places; 0 to 15 are possible", decimalPlaces));
    const double scale = std::pow(10.0, decimalPlaces);
    // Scaled in double so 0.25 becomes exactly 2.5 and the default rounding mode breaks the tie to even.
    auto round = [scale](float value) {
        const double scaled = static_cast<double>(value) * scale;
        // NaN and infinity pass through unchanged.
        if (!std::isfinite(scaled)) return value;
        return static_cast<float>(std::nearbyint(scaled) / scale);
    };
    return {round(vector3.x), round(vector3.y), round(vector3.z)};
}

Vector3 Vector3Extension::GetMiddlePoint(const Vector3& a, const Vector3& b) {
    return (a + b) / 2.f;
}

// lineVect need not be a unit vector, since dividing by its squared length makes up for it. For
// point (3, 4, 0), linePoint at the origin and lineVect (2, 0, 0), t is 6 / 4 = 1.5 and the result
// (3, 0, 0).
Vector3 Vector3Extension::GetProjectionPoint(const Vector3& point, const Vector3& lineVect,
                                             const Vector3& linePoint) {
    const float lengthSquared = glm::dot(lineVect, lineVect);
    const float t = lengthSquared <= 0.0001f ? 0.f : -glm::dot(lineVect, linePoint - point) / lengthSquared;
    return linePoint + lineVect * t;
}

Vector3 Vector3Extension::ClosestPointOnLineSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float length = glm::length(ab);
    if (length < FLT_MIN) return a;
    const Vector3 along = ab / length;
    // t is a distance along the segment, not a fraction, because the direction was normalised;
    // hence the comparison with length below.
    const float t = glm::dot(p - a, along);
    if (t <= 0.f) return a;
    if (t >= length) return b;
    return a + along * t;
}

Vector3 Vector3Extension::ClosestPointOnLineSegment(float px, float py, float pz, float ax, float ay,
                                                    float az, float bx, float by, float bz) {
    return ClosestPointOnLineSegment(Vector3(px, py, pz), Vector3(ax, ay, az), Vector3(bx, by, bz));
}

bool Vector3Extension::IsInRange(const Vector3& p, const Vector3& target, float range) {
    const Vector3 d = p - target;
    return glm::dot(d, d) <= range * range;
}

// All three axes must pass a strict test, so a size of 0 on one axis makes the box contain
// nothing.
bool Vector3Extension::IsInRect(const Vector3& point, const Vector3& rectPosition, const Vector3& rectSize) {
    const Vector3 d = glm::abs(point - rectPosition);
    return d.x < rectSize.x && d.y < rectSize.y && d.z < rectSize.z;
}

float Vector3Extension::GetRightZAngle(const Vector3& direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

float Vector3Extension::TotalDistance(const std::vector<Vector3>& points) {
    float total = 0.f;
    for (size_t i = 1; i < points.size(); ++i)
        total += glm::distance(points[i - 1], points[i]);
    return total;
}

std::vector<Vector3> Vector3Extension::Split(const std::vector<Vector3>& points, float distance) {
    const float spacing = std::max(distance, 0.015f);  // NaN falls back to the smallest spacing too
    // A length of 10 at distance 0.1 gives 100 samples, hence a step of 10 / 99, slightly over the
    // requested distance.
    const double count = std::nearbyint(static_cast<double>(TotalDistance(points)) / spacing);
    // Capped so the count stays an int (ten million samples is far beyond any authored path).
    const int pointCount = std::isfinite(count) ? static_cast<int>(std::min(count, 1e7)) : 0;
    return Split(points, pointCount);
}

std::vector<Vector3> Vector3Extension::Split(const std::vector<Vector3>& points, int pointCount) {
    if (points.empty()) return points;
    // Negative counts become 0 before the cast, which would otherwise turn them into huge unsigned
    // values.
    const size_t samples = std::max(static_cast<size_t>(std::max(pointCount, 0)), points.size());
    const float step = TotalDistance(points) / static_cast<float>(samples - 1);
    // A single point gives 0/0; a NaN step is as unusable as a tiny one.
    if (!(step >= 0.01f) || !std::isfinite(step)) return points;

    std::vector<Vector3> result{points.front()};
    result.reserve(samples + points.size());
    // Distance already covered since the last sample, carried around the corner. With vertices at
    // 0, 6 and 12 and a step of 4, sample 4 leaves 2 before the corner, so the next one lies 2
    // past it, at 8.
    float carry = 0.f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 end = points[i + 1];
        Vector3 from = points[i];
        while (true) {
            const float remaining = glm::distance(from, end);
            const float move = step - carry;
            // A step reaching past the segment lands on its end vertex, which keeps corners. Carry
            // stays below step, so move is positive and a segment of no length takes this branch
            // instead of dividing by 0.
            Vector3 sample = move >= remaining ? end : from + (end - from) * (move / remaining);
            float left = glm::distance(sample, end);
            // Far from the origin a step can vanish in float precision; jump to the vertex rather than stall.
            if (sample != end && !(left < remaining)) {
                sample = end;
                left = 0.f;
            }
            result.push_back(sample);
            carry = 0.f;
            if (left < step) {
                carry = left;
                break;
            }
            from = sample;
        }
    }
    // Added whatever the last sample was, so the end point can appear twice in a row.
    result.push_back(points.back());
    return result;
}

std::vector<Vector3> Vector3Extension::GetConeDirections(const Vector3& direction, float angle,
                                                         int numOfRay) {
    auto turned = [&direction](float degrees) {
        return engine::EulerToRotation({0.f, degrees, 0.f}) * direction;
    };
    // The two edges come first, and the last ray repeats +angle. An angle of 30 with 3 rays gives
    // -30, 30, -10, 10, 30.
    std::vector<Vector3> directions{turned(-angle), turned(angle)};
    if (numOfRay <= 0) return directions;
    const float spread = 2.f * angle / static_cast<float>(numOfRay);
    for (int i = 1; i <= numOfRay; ++i)
        directions.push_back(turned(spread * static_cast<float>(i) - angle));
    return directions;
}

}  // namespace VornExtension
