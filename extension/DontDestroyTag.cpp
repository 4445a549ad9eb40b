#include "extension/DontDestroyTag.h"

#include "engine/core/GameObject.h"

namespace VornExtension {

void DontDestroyTag::Awake() {
    engine::GameObject::DontDestroyOnLoad(&gameObject());
}

}  // namespace VornExtension
