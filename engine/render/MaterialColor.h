#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A named colour property of a material beyond its main colour ("_HorizonColor" of a sky).
struct MaterialColor {
    static void RegisterType();

    std::string name;
    Color value;
};

}  // namespace engine
