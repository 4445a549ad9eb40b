#pragma once

namespace engine {

// Registers the navigation types content names: "NavMeshSettings" (agentRadius, agentHeight,
// agentMaxClimb, agentMaxSlope, cellSize, cellHeight), "NavMeshSource" (shape "Box" or "Triangles", size,
// center, vertices, indices, area, notWalkable) and "NavMeshAgent" (speed, acceleration, angularSpeed,
// stoppingDistance, baseOffset, radius, height, autoBraking, isStopped, updatePosition, updateRotation).
// Call after RegisterEngineTypes, once per engine.
void RegisterNavTypes();

}  // namespace engine
