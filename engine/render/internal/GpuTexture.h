#pragma once
// Internal to the renderer: the GL side of a texture.

namespace engine {

struct GpuTexture {
    unsigned name = 0;        // GL texture name; 0 until uploaded
    unsigned generation = 0;  // the GL context it belongs to (see RenderDevice::SetCurrent)
    unsigned version = ~0u;   // the texture version it holds

    ~GpuTexture();
};

}  // namespace engine
