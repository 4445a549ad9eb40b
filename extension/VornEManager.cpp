/*
 * Stops and restarts game time through a shared count of pauses, and runs the click tutorial on
 * top of it. Each Pause needs its own UnPause; the tutorial pairs them by pausing before it is
 * shown and unpausing in its completion callback.
 */
#include "extension/VornEManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "extension/PoolObjects.h"
#include "extension/gui/ClickTutorial.h"

namespace VornExtension {

void VornEManager::Pause() {
    engine::Time::SetTimeScale(0.f);
    ++numPaused;
}

void VornEManager::UnPause() {
    --numPaused;
    if (numPaused <= 0) engine::Time::SetTimeScale(1.f);
}

GUI::ClickTutorial* VornEManager::GetClickTutorial() {
    constexpr const char* path = "Prefabs/ClickTutorial";
    engine::GameObject* prefab = engine::Resources::LoadPrefab(path);
    clickTutorialPrefab = prefab ? prefab->GetComponent<GUI::ClickTutorial>() : nullptr;
    if (!clickTutorialPrefab)
        engine::Log::Error(std::string(path) +
                           (prefab ? " has no ClickTutorial on its root" : " is missing") +
                           "; the click tutorial needs that template");
    return clickTutorialPrefab.Get();
}

void VornEManager::ShowClickTutorial(engine::Canvas& canvas, engine::Button& button,
                                     std::function<void()> finish) {
    if (isShowingClickTutorial) return;
    GUI::ClickTutorial* prefab = GetClickTutorial();
    if (!prefab) return;
    GUI::ClickTutorial* tutorial = PoolObjects::Ins()->Spawn(*prefab, &canvas.transform());
    if (!tutorial) return;
    // Set only after the spawn succeeded, so a failed attempt neither freezes the game nor blocks
    // later tutorials.
    isShowingClickTutorial = true;
    Pause();
    // The reference lets the callback notice that the manager is gone and still run finish. Flag
    // and pause are released first, so finish can itself open another tutorial.
    tutorial->Show(button, [self = engine::Ref<VornEManager>(this), finish = std::move(finish)] {
        if (self) {
            self->isShowingClickTutorial = false;
            self->UnPause();
        }
        if (finish) finish();
    });
}

}  // namespace VornExtension
