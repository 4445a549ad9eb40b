/*
 * Hands its own game object to the engine's keep-across-loads call when it awakes, and registers
 * the component under its type name.
 */
#include "extension/DontDestroyTag.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"

namespace VornExtension {

void DontDestroyTag::Awake() {
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void DontDestroyTag::RegisterType() {
    engine::TypeRegistry::Component<DontDestroyTag>("DontDestroyTag");
}

}  // namespace VornExtension
