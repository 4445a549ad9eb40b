#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeRegistry.h"

namespace engine {

namespace {
std::vector<Light*>& EnabledList() {
    static Static<std::vector<Light*>> list;
    return *list;
}
}  // namespace

Vector3 Light::Direction() const {
    return transform().Forward();
}

Light* Light::Main() {
    // A light's type may change after it is enabled (code sets it after adding the component), so the
    // list keeps every kind and the type is read here.
    for (Light* light : EnabledList())
        if (light->type == LightType::Directional) return light;
    return nullptr;
}

const std::vector<Light*>& Light::Enabled() {
    return EnabledList();
}

void Light::OnEnable() {
    EnabledList().push_back(this);
}

void Light::OnDisable() {
    std::erase(EnabledList(), this);
}

std::vector<FieldProblem> Light::ContentProblems() const {
    std::vector<FieldProblem> problems;
    if (!std::isfinite(intensity) || intensity < 0.f)
        problems.push_back({"intensity", "must be a number of 0 or more"});
    if (type == LightType::Point && (!std::isfinite(range) || range <= 0.f))
        problems.push_back({"range", "a point light needs a range above 0 metres"});
    return problems;
}

void Light::RegisterType() {
    // Not "type": content names a component's own type with that key.
    TypeRegistry::Component<Light>("Light")
        .Field("lightType", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

}  // namespace engine
