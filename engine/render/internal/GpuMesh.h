#pragma once
// Internal to the renderer: the GL side of a mesh.
#include "engine/core/Math.h"

namespace engine {

struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    int indexCount = 0;
    unsigned generation = 0;  // the GL context it belongs to (see RenderDevice::SetCurrent)
    unsigned version = ~0u;   // the mesh version it holds
    bool reported = false;    // a broken mesh is reported once, not every frame
    // The box around the vertices, in the mesh's space, for culling.
    Vector3 boundsCenter{0.f};
    Vector3 boundsExtents{0.f};

    ~GpuMesh();
};

}  // namespace engine
