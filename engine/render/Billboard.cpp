/*
 * Keeps a list of the enabled billboards, filled and emptied by the enable and disable callbacks,
 * and copies the main camera's rotation onto each of them in one pass. Without a main camera the
 * pass leaves their rotations as they are.
 */
#include "engine/render/Billboard.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
std::vector<Billboard*>& Enabled() {
    static Static<std::vector<Billboard*>> list;
    return *list;
}
}  // namespace

void Billboard::FaceMainCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Quaternion rotation = camera->transform().Rotation();
    for (Billboard* billboard : Enabled())
        billboard->transform().SetRotation(rotation);
}

void Billboard::OnEnable() {
    Enabled().push_back(this);
}

void Billboard::OnDisable() {
    std::erase(Enabled(), this);
}

void Billboard::RegisterType() {
    TypeRegistry::Component<Billboard>("Billboard");
}

}  // namespace engine
