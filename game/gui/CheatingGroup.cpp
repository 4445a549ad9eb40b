/*
 * Decides once, at start, whether the group is active, and links its map button to the map screen
 * through a handler that captures nothing.
 */
#include "game/gui/CheatingGroup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/flow/Services.h"

void CheatingGroup::Start() {
    gameObject().SetActive(Services::IsCheating());
    if (mapButton) mapClick_ = mapButton->onClick.Add([] { Services::OpenScreen("MapGUI"); });
}

void CheatingGroup::RegisterType() {
    engine::TypeRegistry::Component<CheatingGroup>("CheatingGroup")
        .Field("mapButton", &CheatingGroup::mapButton);
}
