#include "app/GameTypes.h"

#include "extension/ExtensionTypes.h"
#include "game/GameTypes.h"

void RegisterGameTypes() {
    VornExtension::RegisterExtensionTypes();
    RegisterGameDataTypes();
}
