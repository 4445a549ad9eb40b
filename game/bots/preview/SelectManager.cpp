/*
 * Sets up the bot preview scene when it starts. The music changes only if a clip is set and the
 * audio manager can be reached; the view choice opens either way.
 */
#include "game/bots/preview/SelectManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/Services.h"

void SelectManager::Start() {
    if (bgSound)
        if (auto* audio = VornExtension::Audio::AudioManager::Reach("SelectManager"))
            audio->ChangeBGMusic(bgSound);
    CheckShowSelectView();
}

void SelectManager::CheckShowSelectView() {
    Services::OpenScreen("SelectBotViewGUI");
}

void SelectManager::RegisterType() {
    engine::TypeRegistry::Component<SelectManager>("SelectManager").Field("bgSound", &SelectManager::bgSound);
}
