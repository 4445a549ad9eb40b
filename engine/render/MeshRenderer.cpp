/*
 * Looks up the neighbouring MeshFilter on first use and keeps the reference, searching again
 * whenever that reference reads as empty.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

MeshFilter* MeshRenderer::Filter() const {
    if (!filter_) filter_ = gameObject().GetComponent<MeshFilter>();
    return filter_.Get();
}

void MeshRenderer::RegisterType() {
    TypeRegistry::Component<MeshRenderer>("MeshRenderer").Base<Renderer>();
}

}  // namespace engine
