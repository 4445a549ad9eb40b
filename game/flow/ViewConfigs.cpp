/*
 * Registers the view preset as a plain struct, not as an asset or component, and ties each field's
 * name to its member.
 */
#include "game/flow/ViewConfigs.h"

#include "engine/resources/TypeRegistry.h"

void ViewConfigs::RegisterType() {
    engine::TypeRegistry::Struct<ViewConfigs>("ViewConfigs")
        .Field("PlayerRadius", &ViewConfigs::PlayerRadius)
        .Field("CameraDistance", &ViewConfigs::CameraDistance)
        .Field("CFTLocalPosition", &ViewConfigs::CFTLocalPosition)
        .Field("GraphicLocalPosition", &ViewConfigs::GraphicLocalPosition);
}
