/*
 * Registers the play-once base under its name; it has no fields to add.
 */
#include "extension/animation/SingleAnimation.h"

#include "engine/resources/TypeRegistry.h"

namespace VornExtension::Animation {

void SingleAnimation::RegisterType() {
    engine::TypeRegistry::Component<SingleAnimation>("SingleAnimation");
}

}  // namespace VornExtension::Animation
