#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "extension/Singleton.h"
#include "game/flow/EngagementTrack.h"
#include "game/flow/EventParameter.h"

namespace engine {
class Transform;
}
class HatDataP;
class ListItemData;
class ListShopDataP;
class ListWorldDataP;
class ShopDataP;
class SkinDataP;

// Loads the four catalogues at start-up and keeps the player's saved values: coins, the checkpoint count,
// the camera settings and the first/third-person choice. Every value is written to the preferences store
// at once. Re-publishes the shop catalogues' change of entry in use as skin and hat events, and tracks
// minutes of play per view.
class DataManagerP : public VornExtension::Singleton<DataManagerP> {
  public:
    static void RegisterType();

    // Where the catalogues live: the root followed by "/Skins", "/Hats", "/Items", "/Worlds".
    static constexpr const char* ListRoot = "Datas/_List";

    const char* TypeName() const override { return "DataManagerP"; }

    // Empty until loaded; stays empty when the content lacks the catalogue or it has the wrong type.
    std::shared_ptr<ListShopDataP> ShopSkins;
    std::shared_ptr<ListShopDataP> Hats;
    std::shared_ptr<ListItemData> Items;
    std::shared_ptr<ListWorldDataP> Worlds;

    // Parent under which the bot-preview tool places the previewed bot.
    engine::Ref<engine::Transform> posSpawn;
    // Minutes of play per view that are reported, ascending.
    std::vector<int> engagementTimes{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  15,
                                     20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};

    // All four loads have completed (whether or not each found its catalogue).
    bool IsLoaded() const { return isLoaded; }
    // Every catalogue was found; the game cannot be played without them.
    bool HasAllCatalogues() const;
    // The content paths of the catalogues that could not be loaded.
    const std::vector<std::string>& MissingCatalogues() const { return missingCatalogues; }

    // Saved values ("coin", "check_point_count", "fov_seting", "sensitive_seting", "is_tps",
    // "is_selected_view"); each setter stores at once and raises its event where it has one.
    static int Coin();
    static void SetCoin(int value);
    // Adds coins, then asks the coin bar to animate `quantity` icons.
    static void GetCoin(int value, int quantity);
    // Subtracts when the balance covers it; false (and nothing changed) otherwise.
    static bool SpendCoin(int value);
    static int CheckPointCount();
    static void SetCheckPointCount(int count);
    static float FOVSeting();  // slider position 0..1
    static void SetFOVSeting(float value);
    static float SensitiveSeting();  // slider position 0..1
    static void SetSensitiveSeting(float value);
    static bool IsTPS();
    static void SetIsTPS(bool value);
    static bool IsSelectedView();
    static void SetIsSelectedView(bool value);
    // Switches the view and logs "select_view" with the new view.
    static void ToggleView();

    static std::string GetViewName(bool isTps);
    // "tps" or "fps" for the saved view.
    static std::string CurrentViewName();
    // The analytics parameter "view" of the saved view.
    static EventParameter ViewParam();

    // The tracker of the view in use; null before the component starts.
    EngagementTrack* CurrentEngagementTrack();

    // Listener of ListShopDataP::OnChangeUsing.
    void OnChangeUsing(const std::string& id, ShopDataP* data);

    static engine::StaticEvent<float> OnChangeFOV;
    static engine::StaticEvent<float> OnChangeSensitive;
    static engine::StaticEvent<int> OnChangeCoin;              // the new balance
    static engine::StaticEvent<int> OnGetCoin;                 // coin icons to animate
    static engine::StaticEvent<bool> OnChangeView;             // the new IsTPS
    static engine::StaticEvent<SkinDataP*> OnChangeUsingSkin;  // null when the entry is not a skin
    static engine::StaticEvent<HatDataP*> OnChangeUsingHat;    // null when the entry is not a hat

    void Start() override;
    void Update() override;

  private:
    engine::Routine LoadDatas();
    template <class T>
    engine::Routine LoadCatalogue(std::string path, const char* typeName, std::shared_ptr<T>& into);

    bool isLoaded = false;
    std::vector<std::string> missingCatalogues;
    std::optional<EngagementTrack> tpsTrack;
    std::optional<EngagementTrack> fpsTrack;
    engine::Subscription usingChanged;
};
