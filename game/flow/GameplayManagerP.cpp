/*
 * Directs play between the catalogues, the world loader and the player. LoadWaiter waits for the
 * catalogues, dresses the player and loads the world to play; that world's CheckPointManager then
 * calls InitMap, which remembers it and places the player. Later moves, such as Go, Replay and
 * NextRoom, find a checkpoint through the remembered manager and end in PlacePlayer, with a world
 * load in between when the room lies in another world. The component also counts play time,
 * restarts the game and handles the keyboard shortcuts.
 */
#include "game/flow/GameplayManagerP.h"

#include <fmt/format.h>

#include <utility>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/TypeRegistry.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/boosters/BoosterP.h"
#include "game/data/ListShopDataP.h"
#include "game/data/ListWorldDataP.h"
#include "game/data/SkinDataP.h"
#include "game/data/VehicleDataP.h"
#include "game/flow/AppManagerP.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/Services.h"
#include "game/flow/ThemeConfig.h"
#include "game/flow/WorldLoader.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"

using engine::Log;

engine::StaticEvent<float> GameplayManagerP::OnUpdatePlayTime;

namespace {

constexpr const char* PlayTimeKey = "play_time";

// The catalogues every room operation needs; null (with an error naming the operation) before they load.
ListWorldDataP* WorldsFor(const char* operation) {
    DataManagerP* data = DataManagerP::Ins();
    if (data && data->Worlds) return data->Worlds.get();
    Log::Error(
        fmt::format("GameplayManagerP.{}: the world catalogue is not loaded, so there is no room to go "
                    "to; call it once the game has loaded",
                    operation));
    return nullptr;
}

WorldLoader* LoaderFor(const char* operation) {
    if (WorldLoader* loader = WorldLoader::Ins()) return loader;
    Log::Error(fmt::format("GameplayManagerP.{}: there is no WorldLoader; the first scene must hold one",
                           operation));
    return nullptr;
}

}  // namespace

void GameplayManagerP::SetRoomManager(CheckPointManager* manager) {
    roomManager = engine::Ref<CheckPointManager>(manager);
}

int GameplayManagerP::PlayTime() {
    return engine::PlayerPrefs::GetInt(PlayTimeKey, 0);
}

void GameplayManagerP::SetPlayTime(int seconds) {
    // Stored before the event, which carries the new total and not the second just added.
    engine::PlayerPrefs::SetInt(PlayTimeKey, seconds);
    OnUpdatePlayTime.Invoke(static_cast<float>(seconds));
}

ViewConfigs GameplayManagerP::GetViewConfig(bool isTPS) const {
    // Without a configs asset the caller gets a default-constructed preset instead of an error.
    if (!configs) return {};
    return isTPS ? configs->TPSConfigs : configs->FPSConfigs;
}

void GameplayManagerP::InitMap(CheckPointManager& manager) {
    // Must come first, because GoToLastRoom finds the room through the manager remembered here.
    SetRoomManager(&manager);
    GoToLastRoom();
    Log::Info("Init map");
}

void GameplayManagerP::GoToLastRoom() {
    // A missing manager is passed on as a null room, so that PlacePlayer gives the warning for all
    // callers in one place.
    PlacePlayer(RoomManager() ? RoomManager()->GetCurrentRoom() : nullptr, "GoToLastRoom");
}

void GameplayManagerP::Go(std::shared_ptr<RoomData> data) {
    if (!data) {
        Log::Error("GameplayManagerP.Go: no room was given; pass a room of the world catalogue");
        return;
    }
    ListWorldDataP* worlds = WorldsFor("Go");
    WorldLoader* loader = LoaderFor("Go");
    // Both lookups run before this test, so when both objects are missing both errors are logged.
    if (!worlds || !loader) return;
    const std::shared_ptr<WorldDataP> world = worlds->FindWorld(data->ID);
    // A room of the world already loaded needs only a move, without loading the scene again.
    if (world && loader->CurrentWorld() && world->HasSameID(*loader->CurrentWorld())) {
        FindRoomToGo(*data);
        return;
    }
    // The new world's checkpoint manager places the player first; this then moves it to the room asked for.
    loader->LoadWorld(world, [self = engine::Ref<GameplayManagerP>(this), data] {
        // The captured shared pointer keeps the room's data alive during the load, while this
        // manager may be gone by the time it ends.
        if (self) self->FindRoomToGo(*data);
    });
}

void GameplayManagerP::FindRoomToGo(const RoomData& data) {
    // GetRoom falls back to the first checkpoint, so a room that this world doesn't list leads to
    // the world's start.
    PlacePlayer(RoomManager() ? RoomManager()->GetRoom(data) : nullptr, "FindRoomToGo");
}

void GameplayManagerP::NextRoom() {
    ListWorldDataP* worlds = WorldsFor("NextRoom");
    if (!worlds) return;
    const int index = worlds->GetLastUnlockedStageIndex();
    // With the last unlocked room at index 4, the target is index 5. Nothing is unlocked here: the
    // player is placed at a start point inside that checkpoint's volume, and entering the volume
    // does the unlocking.
    const std::shared_ptr<RoomData> next = worlds->GetStage(index + 1);
    // The event names the skipped room, read before the placement reaches the next checkpoint.
    const CheckPointManager* rooms = RoomManager();
    const EventParameter skipped = rooms ? rooms->CurrentRoomParameter() : EventParameter{"room_id", ""};
    if (PlayerP* p = Player()) p->Revive();
    Go(next);
    Services::LogEvent("skip", {skipped, DataManagerP::ViewParam()});
}

// Unlike Revive, this uses no shield, logs no event and sends the player back to the start point
// of the current room.
void GameplayManagerP::Replay() {
    if (PlayerP* p = Player()) p->Revive();
    GoToLastRoom();
}

void GameplayManagerP::Revive() {
    // A missing booster or booster manager costs only the shield: the call logs the error and
    // returns, and the player is still revived.
    UseShieldBooster();
    if (PlayerP* p = Player()) p->Revive();
    const CheckPointManager* rooms = RoomManager();
    Services::LogEvent("revive", {rooms ? rooms->CurrentRoomParameter() : EventParameter{"room_id", ""},
                                  DataManagerP::ViewParam()});
}

void GameplayManagerP::UseShieldBooster() {
    if (!shieldBooster) {
        Log::Error(
            fmt::format("GameplayManagerP '{}': no shieldBooster is set, so the player revives "
                        "unshielded; set shieldBooster to the shield booster asset",
                        gameObject().Path()));
        return;
    }
    BoosterManagerP* boosters = BoosterManagerP::Ins();
    if (!boosters) {
        Log::Error(
            "GameplayManagerP.Revive: there is no BoosterManagerP, so the player revives unshielded; "
            "the first scene must hold one");
        return;
    }
    boosters->UseBooster(shieldBooster);
}

void GameplayManagerP::RestartGame() {
    DataManagerP* data = DataManagerP::Ins();
    ListWorldDataP* worlds = WorldsFor("RestartGame");
    WorldLoader* loader = LoaderFor("RestartGame");
    // A catalogue from WorldsFor also proves that data is not null, so data is used below without
    // a test of its own.
    if (!worlds || !loader) return;
    if (worlds->Datas.empty()) {
        Log::Error("GameplayManagerP.RestartGame: the world catalogue has no world to start again from");
        return;
    }
    // Collected before the wipe, which removes the record of what the player owns. The shared
    // pointers refer to the catalogue's own entries, so the loop below marks those very entries as
    // owned again.
    const std::vector<std::shared_ptr<ShopDataP>> ownedSkins =
        data->ShopSkins ? data->ShopSkins->OwnedSkins() : std::vector<std::shared_ptr<ShopDataP>>{};
    {
        // Wiped and re-owned in one commit: a kill in between must not lose the skins the player bought.
        engine::PrefsBatch restart;
        // This clears every saved value, not just the rooms: coins, settings, play time and the
        // checkpoint count go as well. The record of the view choice goes with them, which lets
        // the callback below ask for it again.
        engine::PlayerPrefs::DeleteAll();
        // In catalogue order, so the last owned skin ends up in use.
        for (const auto& skin : ownedSkins) {
            skin->Unlock();
            skin->Own();
        }
    }
    loader->LoadWorld(worlds->Datas.front(), [self = engine::Ref<GameplayManagerP>(this)] {
        if (AppManagerP* app = AppManagerP::Ins()) app->CheckShowSelectView();
        // The entry in use may differ from the one worn before the wipe, so the model is brought
        // in line with it.
        if (self) self->ChangePlayerModelToUsingSkin();
    });
}

void GameplayManagerP::ShowInter(const std::string& location, std::function<void()> finish) {
    // The count must be above the threshold; at the threshold itself finish still runs directly,
    // before ShowInter returns. An empty finish is allowed on that path.
    if (DataManagerP::CheckPointCount() > InterCheckPointThreshold) {
        Services::ShowFull(location, std::move(finish));
    } else if (finish) {
        finish();
    }
}

void GameplayManagerP::ResetPlayerParent() {
    // Takes the player off whatever object it is attached to and puts it back under this manager's
    // own transform.
    if (PlayerP* p = Player()) p->transform().SetParent(&transform());
}

void GameplayManagerP::SetTheme(const ThemeConfig& theme) {
    engine::RenderSettings& settings = engine::RenderSettings::Active();
    // Only the skybox and the fog colour are replaced; the other render settings keep their values
    // from before.
    settings.skybox = theme.SkyboxMaterial;
    settings.fogColor = theme.FogColor;
}

void GameplayManagerP::Start() {
    if (!DataManagerP::Ins())
        Log::Error(
            "GameplayManagerP: the first scene holds no DataManagerP, so the catalogues never load and "
            "the game stays on the loading screen; add one to the first scene");
    if (!Player())
        Log::Error(
            fmt::format("GameplayManagerP '{}': no player is set; set player to the PlayerP of the "
                        "first scene",
                        gameObject().Path()));
    // Both routines start even after the errors above: LoadWaiter just keeps waiting while there
    // is no DataManagerP, and steps that need the player return when it is null.
    StartRoutine(LoadWaiter());
    StartRoutine(PlayTimeCounter());
}

void GameplayManagerP::Update() {
    UpdateDebugKeys();
}

engine::Routine GameplayManagerP::LoadWaiter() {
    // Waits for the loads to finish, not to succeed; whether they succeeded is checked next. The
    // test for an instance comes first because the DataManagerP may not be there yet.
    co_await engine::WaitUntil{[] { return DataManagerP::Ins() && DataManagerP::Ins()->IsLoaded(); }};
    DataManagerP* data = DataManagerP::Ins();
    if (!data->HasAllCatalogues()) {
        std::string missing;
        // Joins the paths with commas, so missing hats and items read "Datas/_List/Hats,
        // Datas/_List/Items".
        for (const std::string& path : data->MissingCatalogues())
            missing += (missing.empty() ? "" : ", ") + path;
        Log::Error(
            fmt::format("GameplayManagerP: the game stays on the loading screen because these catalogues "
                        "could not be loaded: {}",
                        missing));
        co_return;
    }
    // Worlds can be used without a null test, since HasAllCatalogues has just ruled out a missing
    // catalogue.
    if (data->Worlds->GetTotalStage() == 0) {
        Log::Error(
            fmt::format("GameplayManagerP: the game stays on the loading screen because the world "
                        "catalogue '{}' holds no room; list the worlds and their rooms",
                        data->Worlds->Path()));
        co_return;
    }
    // Done before the world is loaded, so the player already wears the right skin when the loading
    // screen closes.
    ChangePlayerModelToUsingSkin();
    // No callback is needed: the world's CheckPointManager places the player through InitMap, and
    // the loading screen watches the WorldLoader itself.
    if (WorldLoader* loader = LoaderFor("Start")) loader->LoadWorld(data->Worlds->PlayingWorld(), nullptr);
}

engine::Routine GameplayManagerP::PlayTimeCounter() {
    for (;;) {
        // This waits in game time, so the count follows the time scale: at scale 5 it grows by
        // about five per real second, at 0.1 by one in about ten.
        co_await engine::WaitForSeconds{1.f};
        // The total is read from the store each time and not kept in the routine, so after
        // RestartGame wipes it the count goes on from zero.
        SetPlayTime(PlayTime() + 1);
    }
}

void GameplayManagerP::UpdateDebugKeys() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::M)) Services::OpenScreen("MapGUI");
    // F is held while a number is pressed: 1 slows the game to a tenth, 2 restores normal speed
    // and 3 runs it five times as fast.
    if (Input::GetKey(KeyCode::F)) {
        if (Input::GetKeyDown(KeyCode::Alpha1)) engine::Time::SetTimeScale(0.1f);
        if (Input::GetKeyDown(KeyCode::Alpha2)) engine::Time::SetTimeScale(1.f);
        if (Input::GetKeyDown(KeyCode::Alpha3)) engine::Time::SetTimeScale(5.f);
    }
    // With V held, 1 gives the first vehicle and 2 takes the vehicle away.
    if (Input::GetKey(KeyCode::V)) {
        if (Input::GetKeyDown(KeyCode::Alpha1)) GiveFirstVehicle();
        if (Input::GetKeyDown(KeyCode::Alpha2)) {
            if (CharacterGraphicP* graphic = Player() ? Player()->Graphic() : nullptr)
                graphic->RemoveVehicle();
        }
    }
    if (Input::GetKeyDown(KeyCode::P)) NextRoom();
    if (Input::GetKeyDown(KeyCode::L))
        PlacePlayer(RoomManager() ? RoomManager()->GetLastRoom() : nullptr, "L");
    // K: into the next room's checkpoint volume (start points stand inside their volume), so a scripted
    // run can reach that checkpoint.
    if (Input::GetKeyDown(KeyCode::K))
        PlacePlayer(RoomManager() ? RoomManager()->GetNextRoom() : nullptr, "K");
    if (Input::GetKeyDown(KeyCode::O)) {
        if (engine::VirtualCamera* camera = engine::VirtualCamera::Live()) camera->Follow = camPos;
    }
}

void GameplayManagerP::GiveFirstVehicle() {
    CharacterGraphicP* graphic = Player() ? Player()->Graphic() : nullptr;
    if (!graphic) return;
    // Only the first entry counts: if it is empty, the later ones are not tried.
    if (vehicles.empty() || !vehicles.front()) {
        Log::Warning("GameplayManagerP: V+1 gives the first of 'vehicles', but none is authored");
        return;
    }
    graphic->SetVehicle(vehicles.front().get());
}

void GameplayManagerP::PlacePlayer(CheckPoint* room, const char* purpose) {
    PlayerP* p = Player();
    // Silent, because Start has already reported a missing player.
    if (!p) return;
    // The room is null when no checkpoint manager is remembered or its list holds no usable
    // checkpoint. The purpose text serves only to name the caller in this warning.
    if (!room) {
        Log::Warning(
            fmt::format("GameplayManagerP.{}: no world with checkpoints is loaded; the player stays "
                        "where it is",
                        purpose));
        return;
    }
    // A room without a start point is an error in the content, so the message names the checkpoint
    // and the player is not moved.
    if (!room->StartPoint) {
        Log::Error(
            fmt::format("CheckPoint '{}': no StartPoint is set, so the player cannot be placed in its "
                        "room; set StartPoint to a marker inside the checkpoint's volume",
                        room->gameObject().Path()));
        return;
    }
    p->SetPosition(*room->StartPoint, true);
}

void GameplayManagerP::ChangePlayerModelToUsingSkin() {
    PlayerP* p = Player();
    if (!p || !p->Graphic()) return;
    DataManagerP* data = DataManagerP::Ins();
    // Held in a local shared pointer so that the entry stays alive while the raw pointer below is
    // in use.
    const std::shared_ptr<ShopDataP> inUse = data && data->ShopSkins ? data->ShopSkins->Using() : nullptr;
    // Casting a null pointer gives null, so ChangeModel receives null both when nothing is in use
    // and when the entry is not a skin.
    p->Graphic()->ChangeModel(dynamic_cast<SkinDataP*>(inUse.get()));
}

void GameplayManagerP::RegisterType() {
    engine::TypeRegistry::Component<GameplayManagerP>("GameplayManagerP")
        .Field("player", &GameplayManagerP::player)
        .Field("configs", &GameplayManagerP::configs)
        .Field("vehicles", &GameplayManagerP::vehicles)
        .Field("shieldBooster", &GameplayManagerP::shieldBooster)
        .Field("camPos", &GameplayManagerP::camPos);
}
