/*
 * Tells the content registry about the types of the game flow and the player, and which of their
 * fields it should know. RegisterGameFlowTypes is the entry point and runs one private helper per
 * area; RegisterPlayerMovementTypes and RegisterPresentationTypes add further types whose fields
 * are not listed here. Each field pairs a quoted name with a member pointer, so the compiler
 * checks that the member exists but not that the text matches it.
 */
#include "game/FlowTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/RoomData.h"
#include "game/data/VehicleDataP.h"
#include "game/data/WorldDataP.h"
#include "game/flow/AppManagerP.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/EndGate.h"
#include "game/flow/GameAudioConfigP.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/ThemeConfig.h"
#include "game/flow/ViewConfigs.h"
#include "game/flow/WorldGate.h"
#include "game/flow/WorldLoader.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/Rotator.h"
#include "game/player/movement/PlayerMoveConfigsP.h"
#include "game/player/movement/PlayerMovementTypes.h"
#include "game/player/presentation/CharacterSoundConfigP.h"
#include "game/player/presentation/PresentationTypes.h"
#include "game/player/triggers/InteractableTrigger.h"
#include "game/player/triggers/PlayerTriggerManager.h"

namespace {

using engine::TypeRegistry;

void RegisterConfigs() {
    // Registered as a Struct, as ToggleConfigs is, while the three types after it are Assets. Pick
    // the call by how content holds the type: as a value inside something else, or as an asset of
    // its own.
    TypeRegistry::Struct<ViewConfigs>("ViewConfigs")
        .Field("PlayerRadius", &ViewConfigs::PlayerRadius)
        .Field("CameraDistance", &ViewConfigs::CameraDistance)
        .Field("CFTLocalPosition", &ViewConfigs::CFTLocalPosition)
        .Field("GraphicLocalPosition", &ViewConfigs::GraphicLocalPosition);
    TypeRegistry::Asset<GameAudioConfigP>("GameAudioConfigP")
        .Field("Spring", &GameAudioConfigP::Spring)
        .Field("Break", &GameAudioConfigP::Break)
        .Field("DoorOpen", &GameAudioConfigP::DoorOpen)
        .Field("Bonk", &GameAudioConfigP::Bonk)
        .Field("ButtonPress", &GameAudioConfigP::ButtonPress);
    TypeRegistry::Asset<GameConfigsP>("GameConfigsP")
        .Field("Audio", &GameConfigsP::Audio)
        .Field("TPSConfigs", &GameConfigsP::TPSConfigs)
        .Field("FPSConfigs", &GameConfigsP::FPSConfigs);
    TypeRegistry::Asset<ThemeConfig>("ThemeConfig")
        .Field("FogColor", &ThemeConfig::FogColor)
        .Field("SkyboxMaterial", &ThemeConfig::SkyboxMaterial)
        .Field("GroundMaterial", &ThemeConfig::GroundMaterial);
}

void RegisterManagers() {
    // Only bgSound is listed; any other member of the class stays unknown to the registry through
    // this call.
    TypeRegistry::Component<AppManagerP>("AppManagerP").Field("bgSound", &AppManagerP::bgSound);
    TypeRegistry::Component<GameplayManagerP>("GameplayManagerP")
        .Field("player", &GameplayManagerP::player)
        .Field("configs", &GameplayManagerP::configs)
        .Field("vehicles", &GameplayManagerP::vehicles)
        .Field("camPos", &GameplayManagerP::camPos);
    TypeRegistry::Component<DataManagerP>("DataManagerP")
        .Field("posSpawn", &DataManagerP::posSpawn)
        .Field("engagementTimes", &DataManagerP::engagementTimes);
    // Registered by name alone, so the type is known but this call gives content no field to set
    // on it.
    TypeRegistry::Component<WorldLoader>("WorldLoader");
}

void RegisterWorldObjects() {
    TypeRegistry::Component<CheckPointManager>("CheckPointManager").Field("rooms", &CheckPointManager::rooms);
    // Each Field call returns something that takes the next one, so a new field is one more link
    // before the semicolon. Without it the program still compiles, and the registry simply does
    // not learn of the member.
    TypeRegistry::Component<CheckPoint>("CheckPoint")
        .Field("Data", &CheckPoint::Data)
        .Field("StartPoint", &CheckPoint::StartPoint)
        .Field("effect", &CheckPoint::effect)
        .Field("sound", &CheckPoint::sound)
        .Field("onGroup", &CheckPoint::onGroup)
        .Field("offGroup", &CheckPoint::offGroup)
        .Field("main", &CheckPoint::main)
        .Field("rotateMain", &CheckPoint::rotateMain);
    TypeRegistry::Component<WorldGate>("WorldGate").Field("worldData", &WorldGate::worldData);
    // Like WorldLoader, known by its name with no fields listed.
    TypeRegistry::Component<EndGate>("EndGate");
}

void RegisterPlayer() {
    RegisterPlayerMovementTypes();
    // Taking a member's address needs access to it from this free function, so _mcamera must stay
    // reachable here despite its leading underscore; making it private would stop the build unless
    // this function were made a friend.
    TypeRegistry::Component<PlayerP>("PlayerP")
        .Field("moveConfigs", &PlayerP::moveConfigs)
        .Field("soundConfigs", &PlayerP::soundConfigs)
        .Field("walkDelay", &PlayerP::walkDelay)
        .Field("_mcamera", &PlayerP::_mcamera)
        .Field("graphic", &PlayerP::graphic)
        .Field("groundParticle", &PlayerP::groundParticle)
        .Field("landParticle", &PlayerP::landParticle)
        .Field("shield", &PlayerP::shield)
        .Field("rotator", &PlayerP::rotator)
        .Field("triggerManager", &PlayerP::triggerManager)
        .Field("attacker", &PlayerP::attacker)
        .Field("HighJumpOn", &PlayerP::HighJumpOn)
        .Field("DoubleJumpOn", &PlayerP::DoubleJumpOn);
    TypeRegistry::Component<CharacterGraphicP>("CharacterGraphicP")
        .Field("rotationSpeed", &CharacterGraphicP::rotationSpeed)
        .Field("main", &CharacterGraphicP::main);
}

}  // namespace

// Keeps no record of having run, so a second call repeats all the registrations. A new type
// belongs in the helper for its area, because a helper not called from here registers nothing.
void RegisterGameFlowTypes() {
    RegisterConfigs();
    RegisterManagers();
    RegisterWorldObjects();
    RegisterPlayer();
    RegisterPresentationTypes();
}
