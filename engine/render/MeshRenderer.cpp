#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter* MeshRenderer::Filter() const {
    if (!filter_) filter_ = gameObject().GetComponent<MeshFilter>();
    return filter_.Get();
}

}  // namespace engine
