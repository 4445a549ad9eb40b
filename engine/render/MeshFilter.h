#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws: an authored mesh asset, or one of the
// primitives by name ({"type": "MeshFilter", "primitive": "Box"}). A mesh asset wins over the primitive.
class MeshFilter : public Component {
  public:
    static void RegisterType();

    const char* TypeName() const override { return "MeshFilter"; }

    PrimitiveType primitive = PrimitiveType::None;
    std::shared_ptr<Mesh> mesh;

    // The mesh drawn: `mesh`, else the primitive's shared mesh, else null.
    Mesh* SharedMesh() const;
    void SetMesh(std::shared_ptr<Mesh> newMesh) { mesh = std::move(newMesh); }
};

}  // namespace engine
