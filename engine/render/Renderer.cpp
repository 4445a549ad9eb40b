/*
 * Tracks the enabled renderers and gives each one a private material on demand.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
std::vector<Renderer*>& ActiveList() {
    static Static<std::vector<Renderer*>> list;
    return *list;
}
}  // namespace

Material* Renderer::GetMaterial() {
    // A changed shared pointer makes the private copy stale, so it is replaced and edits made to
    // it are lost. Testing own_ first covers a null material, where both pointers already match.
    if (!own_ || ownCopiedFrom_ != material.get()) {
        own_ = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        ownCopiedFrom_ = material.get();
    }
    return own_.get();
}

const Material* Renderer::DrawnMaterial() const {
    // A stale copy is passed over, so a newly assigned material shows at once.
    if (own_ && ownCopiedFrom_ == material.get()) return own_.get();
    return material.get();
}

const std::vector<Renderer*>& Renderer::Active() {
    return ActiveList();
}

void Renderer::OnEnable() {
    ActiveList().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(ActiveList(), this);
}

void Renderer::RegisterType() {
    TypeRegistry::Component<Renderer>("Renderer").Field("material", &Renderer::material);
}

}  // namespace engine
