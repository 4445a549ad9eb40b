#pragma once
#include "engine/core/Component.h"
#include "extension/SortExtension.h"

namespace VornExtension {

// Authored arrangement of this object's children: along each chosen local axis, spaced by that axis's
// distance and anchored by `sortMode`.
class ObjectsSort : public engine::Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "ObjectsSort"; }

    // Lays the children out along every chosen axis.
    void Sort();

    SortAnchor sortMode = SortAnchor::First;
    bool sortByX = false;
    bool sortByY = false;
    bool sortByZ = false;
    float distanceBetweenX = 0.f;
    float distanceBetweenY = 0.f;
    float distanceBetweenZ = 0.f;
};

}  // namespace VornExtension
