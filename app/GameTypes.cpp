#include "app/GameTypes.h"

#include "extension/ExtensionTypes.h"
#include "extension/audio/AudioTypes.h"
#include "game/FlowTypes.h"
#include "game/GameTypes.h"

void RegisterGameTypes() {
    VornExtension::RegisterExtensionTypes();
    VornExtension::Audio::RegisterAudioManagerTypes();
    RegisterGameDataTypes();
    RegisterGameFlowTypes();
}
