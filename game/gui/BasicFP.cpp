/*
 * Registers the marker type with followerTemplate, a field it inherits.
 */
#include "game/gui/BasicFP.h"

#include "engine/resources/TypeRegistry.h"

void BasicFP::RegisterType() {
    engine::TypeRegistry::Component<BasicFP>("BasicFP").Field("followerTemplate", &BasicFP::followerTemplate);
}
