#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
std::vector<Light*>& Enabled() {
    static Static<std::vector<Light*>> list;
    return *list;
}
}  // namespace

Vector3 Light::Direction() const {
    return transform().Forward();
}

Light* Light::Main() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void Light::OnEnable() {
    Enabled().push_back(this);
}

void Light::OnDisable() {
    std::erase(Enabled(), this);
}

void Light::RegisterType() {
    TypeRegistry::Component<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity);
}

}  // namespace engine
