/*
 * Registers the component and its two widget references by name; nothing here reads or writes the
 * widgets.
 */
#include "game/gui/StageProgressUI.h"

#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void StageProgressUI::RegisterType() {
    engine::TypeRegistry::Component<StageProgressUI>("StageProgressUI")
        .Field("percentText", &StageProgressUI::percentText)
        .Field("progressFill", &StageProgressUI::progressFill);
}
