/*
 * Gathers the type registrations of the extension library, the game, ads and event logging into
 * one call, so that its callers share a single list.
 */
#include "app/GameTypes.h"

#include "api/ads/AdsTypes.h"
#include "api/log_event/LogEventTypes.h"

#include "extension/ExtensionTypes.h"
#include "extension/audio/AudioTypes.h"
#include "game/FlowTypes.h"
#include "game/GameTypes.h"
#include "game/flow/GameLayers.h"
#include "game/items/ItemTypes.h"
#include "game/player/camera/CameraControlTypes.h"
#include "game/player/input/InputTypes.h"
#include "game/player/triggers/TriggerTypes.h"

// API::RegisterApiTypes is not part of this list; main adds it as a start-up step of its own.
void RegisterGameTypes() {
    RegisterGameLayers();
    VornExtension::RegisterExtensionTypes();
    VornExtension::Audio::RegisterAudioManagerTypes();
    RegisterGameDataTypes();
    RegisterGameFlowTypes();
    RegisterItemTypes();
    RegisterPlayerTriggerTypes();
    RegisterPlayerInputTypes();
    RegisterCameraControlTypes();
    RegisterAdsTypes();
    API::LogEvent::RegisterLogEventTypes();
}
