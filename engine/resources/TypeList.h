#pragma once
#include <vector>

namespace engine {

class TypeInfo;

// Every registered component, asset and struct type, in registration order: for authoring aids that list
// the types of a kind. Kept apart from TypeRegistry.h, which every registering file includes.
std::vector<const TypeInfo*> RegisteredTypes();

}  // namespace engine
