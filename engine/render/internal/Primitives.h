#pragma once
#include <memory>

#include "engine/render/PrimitiveType.h"

namespace engine {

class Mesh;

// The primitive meshes, built once per engine run and shared by every mesh filter that names one.
class Primitives {
  public:
    // Null for PrimitiveType::None.
    static const std::shared_ptr<Mesh>& Get(PrimitiveType type);
    // A new mesh of the primitive, for code that reshapes it.
    static std::shared_ptr<Mesh> Build(PrimitiveType type);
};

}  // namespace engine
