/*
 * Adds a step scaled by frame time to a material's texture offset on each update while a flag is
 * on.
 */
#include "extension/animation/MaterialOffsetAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void MaterialOffsetAnim::Awake() {
    render = engine::Ref<engine::Renderer>(gameObject().GetComponent<engine::Renderer>());
}

void MaterialOffsetAnim::Update() {
    if (!isPlaying || !render) return;
    // A speed of 0.5 over a 0.02 s frame adds 0.01; the sum is not wrapped here.
    render->GetMaterial()->textureOffset += deltaSpeed * engine::Time::DeltaTime();
}

void MaterialOffsetAnim::RegisterType() {
    engine::TypeRegistry::Component<MaterialOffsetAnim>("MaterialOffsetAnim")
        .Base<LoopingAnim>()
        .Field("deltaSpeed", &MaterialOffsetAnim::deltaSpeed);
}

}  // namespace VornExtension::Animation
