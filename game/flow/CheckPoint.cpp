/*
 * Turns the player's first entry into a room into saved progress and feedback. Start shows the
 * look that fits the room's saved state; OnPlayerEnter then unlocks the room, plays the effects,
 * schedules a screen, switches the look and raises the checkpoint count. The unlocked flag of the
 * shared RoomData is the only record of whether the checkpoint was reached, and CheckPointManager
 * reads the same flag to find the current and the next room.
 */
#include "game/flow/CheckPoint.h"

#include <fmt/format.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/audio/AudioManager.h"
#include "game/data/RoomData.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/Services.h"

namespace {

// Not owned by the checkpoint: the screen opens even if the room's objects go away meanwhile.
engine::Routine OpenScreenLater(std::string screen, float realSeconds) {
    // Real time keeps the delay the same whatever the game's time scale is.
    co_await engine::WaitForSecondsRealtime{realSeconds};
    Services::OpenScreen(screen);
}

}  // namespace

void CheckPoint::Toggle(bool toggle) {
    if (onGroup) onGroup->SetActive(toggle);
    if (offGroup) offGroup->SetActive(!toggle);
}

bool CheckPoint::IsMine(const RoomData& data) const {
    return IsMine(data.ID);
}

bool CheckPoint::IsMine(const std::string& landID) const {
    // A checkpoint without Data matches no ID, not even an empty one.
    return Data && Data->HasSameID(landID);
}

std::string CheckPoint::RoomID() const {
    return Data ? Data->ID : std::string();
}

void CheckPoint::Start() {
    if (rotateMain && main) main->SetLocalEulerAngles({0.f, 90.f, 0.f});
    if (!Data) {
        engine::Log::Error(
            fmt::format("CheckPoint '{}': no room Data is set, so it can never be reached; set "
                        "Data to the room this checkpoint begins",
                        gameObject().Path()));
        return;
    }
    // A room unlocked in an earlier session shows its reached look from the start.
    Toggle(Data->IsUnlocked());
}

void CheckPoint::OnPlayerEnter(PlayerP& /*player*/) {
    // This test makes the rest happen once per room: after the unlock below, every further entry
    // ends here.
    if (!Data || Data->IsUnlocked()) return;
    // The unlock and the count are saved together: a kill between them would leave the room never counted.
    engine::PrefsBatch reach;
    Services::LogEvent("reach_room", {{"room_id", Data->ID}, DataManagerP::ViewParam()});
    Data->Unlock();
    if (effect) effect->Play();
    if (sound) {
        if (auto* audio = VornExtension::Audio::AudioManager::Reach("CheckPoint")) audio->PlaySFX(sound);
    }
    engine::Engine::Current().Routines().Start(
        nullptr, OpenScreenLater(Data->IsLastRoom ? "CompleteGameGUI" : "CheckPointGUI", ScreenDelay));
    Toggle(true);
    // The batch opened above lasts until the end of this function, so the count has to be written
    // in here to be saved with the unlock. GameplayManagerP::ShowInter compares this count with
    // its threshold.
    DataManagerP::SetCheckPointCount(DataManagerP::CheckPointCount() + 1);
}

void CheckPoint::RegisterType() {
    engine::TypeRegistry::Component<CheckPoint>("CheckPoint")
        .Field("Data", &CheckPoint::Data)
        .Field("StartPoint", &CheckPoint::StartPoint)
        .Field("effect", &CheckPoint::effect)
        .Field("sound", &CheckPoint::sound)
        .Field("onGroup", &CheckPoint::onGroup)
        .Field("offGroup", &CheckPoint::offGroup)
        .Field("main", &CheckPoint::main)
        .Field("rotateMain", &CheckPoint::rotateMain);
}
