/*
 * Runs the launch from the loading screen into play. Start opens the loading screen with a
 * condition for it to wait on and a callback for when it closes; the callback starts the music,
 * opens the play screens, activates the player and offers the view choice last. That the choice
 * was offered is kept in the saved values, so CheckShowSelectView may be called again and does
 * nothing until that record is wiped.
 */
#include "game/flow/AppManagerP.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/Services.h"
#include "game/flow/WorldLoader.h"
#include "game/flow/WorldMusic.h"
#include "game/player/PlayerP.h"

void AppManagerP::Start() {
    Services::OpenLoadingScreen(
        *this, [] { return WorldLoader::Ins() && WorldLoader::Ins()->IsInitialized(); },
        [self = engine::Ref<AppManagerP>(this)] {
            // The screen can close after this component is gone, and then the callback does
            // nothing.
            if (self) self->OnLoadingClosed();
        });
}

void AppManagerP::OnLoadingClosed() {
    if (auto* audio = VornExtension::Audio::AudioManager::Reach("AppManagerP"))
        audio->ChangeBGMusic(WorldMusic::ClipOr(bgSound), false);
    Services::OpenScreen("PlayGUIP");
    Services::OpenScreen("CurrencyGUI");
    if (GameplayManagerP* gameplay = GameplayManagerP::Ins()) {
        if (PlayerP* player = gameplay->Player()) player->SetIsActivated(true);
    }
    CheckShowSelectView();
}

void AppManagerP::CheckShowSelectView() {
    if (DataManagerP::IsSelectedView()) return;
    // The bot preview asks for the view with a screen of its own; a second choice would hide its models.
    const std::vector<std::string> open = Services::OpenScreens();
    // Leaves without recording anything, so a later call can still offer the choice.
    if (std::find(open.begin(), open.end(), "SelectBotViewGUI") != open.end()) return;
    Services::OpenScreen("SelectViewGUI");
    // Recorded as the screen opens, not when the player picks a view.
    DataManagerP::SetIsSelectedView(true);
}

void AppManagerP::OnRate(int star) {
    Services::LogEvent("rate_app", {{"star", std::to_string(star)}});
}

void AppManagerP::RegisterType() {
    engine::TypeRegistry::Component<AppManagerP>("AppManagerP").Field("bgSound", &AppManagerP::bgSound);
}
