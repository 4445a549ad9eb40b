#include "app/GameTypes.h"

#include "extension/ExtensionTypes.h"

void RegisterGameTypes() {
    VornExtension::RegisterExtensionTypes();
}
