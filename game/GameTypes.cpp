/*
 * Fills the type registry with the game's types, so that content can refer to them by name.
 * RegisterGameTypes is the entry point: it sets up the layers, then the extension's types, then
 * goes through RegisterGameList. The list names no fields itself; it calls a registration function
 * for one type after another, and the fields stay with the class. Adding a type therefore takes
 * two edits here, its header among the includes and its call in the list, and forgetting the call
 * gives no compile error.
 */
#include "game/GameTypes.h"

#include "extension/ExtensionTypes.h"
#include "game/autopilot/AutopilotRoute.h"
#include "game/boosters/BoosterManagerP.h"
#include "game/boosters/BoosterP.h"
#include "game/boosters/DoubleJumpBoosterP.h"
#include "game/boosters/FloatBooster.h"
#include "game/boosters/HighJumpBoosterP.h"
#include "game/boosters/IntBooster.h"
#include "game/boosters/ListBoosterP.h"
#include "game/boosters/ShieldBoosterP.h"
#include "game/boosters/SpeedBooster.h"
#include "game/bots/anim/CharacterAnimatorBotP.h"
#include "game/bots/bomber/BomberBot.h"
#include "game/bots/eye/EyeMonsterBot.h"
#include "game/bots/framework/BotBase.h"
#include "game/bots/framework/BotMovePoint.h"
#include "game/bots/framework/NavmeshAgentCController.h"
#include "game/bots/goo/BrainBallBot.h"
#include "game/bots/goo/GooBot.h"
#include "game/bots/guards/PoliceBot.h"
#include "game/bots/guards/PranksterBot.h"
#include "game/bots/guards/VisionCone.h"
#include "game/bots/monster/Monster.h"
#include "game/bots/monster/MonsterAnimator.h"
#include "game/bots/monster/RandomNavMesh.h"
#include "game/bots/planter/BulletPlant.h"
#include "game/bots/planter/PlanterBot.h"
#include "game/bots/preview/SelectManager.h"
#include "game/bots/preview/ToolSelectBot.h"
#include "game/bots/scares/JumpScareModel.h"
#include "game/bots/scares/JumpscareItem.h"
#include "game/bots/scares/RayFire.h"
#include "game/bots/tentacle/TentacleBot.h"
#include "game/data/BaseData.h"
#include "game/data/BotData.h"
#include "game/data/HatDataP.h"
#include "game/data/HatSlot.h"
#include "game/data/InteractData.h"
#include "game/data/InventoryData.h"
#include "game/data/ItemData.h"
#include "game/data/LimitedInventory.h"
#include "game/data/ListInteractData.h"
#include "game/data/ListItemData.h"
#include "game/data/ListRoomData.h"
#include "game/data/ListShopDataP.h"
#include "game/data/ListSkinDataP.h"
#include "game/data/ListTemporaryInventory.h"
#include "game/data/ListWorldDataP.h"
#include "game/data/LockedFeatureData.h"
#include "game/data/RoomData.h"
#include "game/data/ShopDataP.h"
#include "game/data/SkinDataP.h"
#include "game/data/TemporaryInventory.h"
#include "game/data/VehicleDataP.h"
#include "game/data/VehicleSlot.h"
#include "game/data/VehicleType.h"
#include "game/data/WorldDataP.h"
#include "game/flow/AppManagerP.h"
#include "game/flow/CheckPoint.h"
#include "game/flow/CheckPointManager.h"
#include "game/flow/DataManagerP.h"
#include "game/flow/EndGate.h"
#include "game/flow/GameAudioConfigP.h"
#include "game/flow/GameConfigsP.h"
#include "game/flow/GameLayers.h"
#include "game/flow/GameplayManagerP.h"
#include "game/flow/ThemeConfig.h"
#include "game/flow/ViewConfigs.h"
#include "game/flow/WorldGate.h"
#include "game/flow/WorldLoader.h"
#include "game/flow/WorldMusic.h"
#include "game/gui/AudioSettingSlider.h"
#include "game/gui/AudioToggle.h"
#include "game/gui/BasicFP.h"
#include "game/gui/BlockPopupArea.h"
#include "game/gui/BoosterButtonP.h"
#include "game/gui/BuyButtonP.h"
#include "game/gui/CheatingGroup.h"
#include "game/gui/CheckPointGUI.h"
#include "game/gui/CheckPointItem.h"
#include "game/gui/CoinBarP.h"
#include "game/gui/CompleteGameGUI.h"
#include "game/gui/CountDownGroupP.h"
#include "game/gui/CurrencyGUI.h"
#include "game/gui/FlashGUI.h"
#include "game/gui/GetPointBar.h"
#include "game/gui/GiftGUIP.h"
#include "game/gui/ImageFillFollow.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItemUI.h"
#include "game/gui/InventoryUI.h"
#include "game/gui/JumpIcon.h"
#include "game/gui/JumpUI.h"
#include "game/gui/LimitedInventoryBar.h"
#include "game/gui/ListCheckPointItem.h"
#include "game/gui/LoadingGUI.h"
#include "game/gui/LoseGUI.h"
#include "game/gui/MapGUI.h"
#include "game/gui/MovingTutorial.h"
#include "game/gui/NoInternetGUI.h"
#include "game/gui/PlayGUIP.h"
#include "game/gui/RestartGameGUIP.h"
#include "game/gui/ReviveGUI.h"
#include "game/gui/RewardButtonP.h"
#include "game/gui/RipGUI.h"
#include "game/gui/SaveGameGUI.h"
#include "game/gui/SelectBotViewGUI.h"
#include "game/gui/SelectSkinListP.h"
#include "game/gui/SelectViewGUI.h"
#include "game/gui/SettingGUIP.h"
#include "game/gui/SettingGroupP.h"
#include "game/gui/SettingToggle.h"
#include "game/gui/SkinGUIP.h"
#include "game/gui/SkinItemP.h"
#include "game/gui/SkipGUI.h"
#include "game/gui/StageProgressUI.h"
#include "game/gui/TMPCountdown.h"
#include "game/gui/TimeCounterP.h"
#include "game/gui/TimeDisplayP.h"
#include "game/gui/ToggleAlphaGroup.h"
#include "game/gui/TransformFollowerManager.h"
#include "game/gui/TransformFollowerUI.h"
#include "game/gui/VehicleButton.h"
#include "game/gui/VehicleUI.h"
#include "game/gui/VibrateToggler.h"
#include "game/items/InteractableObject.h"
#include "game/items/Item.h"
#include "game/items/TransformConfigs.h"
#include "game/level/hazards/BreakableObject.h"
#include "game/level/hazards/DeadlyStream.h"
#include "game/level/hazards/DisableObjectGround.h"
#include "game/level/hazards/DisapearGround.h"
#include "game/level/hazards/FlickeringLights.h"
#include "game/level/hazards/GlassP.h"
#include "game/level/hazards/GreateTrap.h"
#include "game/level/hazards/HiddenTrap.h"
#include "game/level/hazards/LavaTrap.h"
#include "game/level/hazards/MoveTrap.h"
#include "game/level/hazards/Trap.h"
#include "game/level/hazards/TrapGround.h"
#include "game/level/interactables/AttackableBox.h"
#include "game/level/interactables/BombPlan.h"
#include "game/level/interactables/Chest.h"
#include "game/level/interactables/ChestBombItem.h"
#include "game/level/interactables/ChestItem.h"
#include "game/level/interactables/Door.h"
#include "game/level/interactables/ItemCreator.h"
#include "game/level/interactables/ItemIcon.h"
#include "game/level/pickups/CoinP.h"
#include "game/level/pickups/GetBoosterPointP.h"
#include "game/level/pickups/GetPointP.h"
#include "game/level/pickups/GetSkinPointP.h"
#include "game/level/pickups/GetVehiclePointP.h"
#include "game/level/pickups/PlayerEnterTracking.h"
#include "game/level/platforms/BasePointCreator.h"
#include "game/level/platforms/BizierPointCreator.h"
#include "game/level/platforms/EnvironmentForceP.h"
#include "game/level/platforms/LiftP.h"
#include "game/level/platforms/MoveObjectP.h"
#include "game/level/platforms/MovingCTransform.h"
#include "game/level/platforms/MovingZoneP.h"
#include "game/level/platforms/ShipP.h"
#include "game/level/platforms/SimplePointCreator.h"
#include "game/level/platforms/SpiralSortP.h"
#include "game/level/platforms/SpringBombP.h"
#include "game/level/platforms/SpringP.h"
#include "game/level/platforms/TransportReseterP.h"
#include "game/level/platforms/TransporterP.h"
#include "game/level/switches/ActiveToggler.h"
#include "game/level/switches/GroupToggler.h"
#include "game/level/switches/MapButton.h"
#include "game/level/switches/Toggler.h"
#include "game/level/switches/TransformToggler.h"
#include "game/player/CharacterGraphicP.h"
#include "game/player/PlayerP.h"
#include "game/player/camera/FollowCameraObjectP.h"
#include "game/player/camera/Rotator.h"
#include "game/player/camera/VirtualCameraControllerP.h"
#include "game/player/input/ControlPositionJoyStick.h"
#include "game/player/input/CustomDynamicJoystick.h"
#include "game/player/input/InputButtonP.h"
#include "game/player/input/InputManagerP.h"
#include "game/player/input/UITouchPanelP.h"
#include "game/player/items/ItemHolder.h"
#include "game/player/items/PlayerIKP.h"
#include "game/player/movement/ClimbConfig.h"
#include "game/player/movement/PlayerMoveConfigsP.h"
#include "game/player/presentation/ActionType.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/presentation/CharacterSoundConfigP.h"
#include "game/player/presentation/HatManagerP.h"
#include "game/player/triggers/CastConfig.h"
#include "game/player/triggers/InteractableTrigger.h"
#include "game/player/triggers/PlayerTrigger.h"
#include "game/player/triggers/PlayerTriggerArea.h"
#include "game/player/triggers/PlayerTriggerManager.h"

namespace {

// The game's authored types; each registers its own fields beside its class.
void RegisterGameList() {
    // Catalogues, rooms, worlds and inventories.
    RegisterHatSlot();
    // The two vehicle types go in through free functions, as the hat slot does above and the
    // action type further down. The rest of the list uses a static RegisterType member.
    RegisterVehicleType();
    RegisterVehicleSlot();
    // A static member function is inherited: a class that derives from a listed one and declares
    // no RegisterType of its own could still be named in this list, and its call would register
    // the base again instead. Give each new class its own.
    BaseData::RegisterType();
    LockedFeatureData::RegisterType();
    ShopDataP::RegisterType();
    SkinDataP::RegisterType();
    HatDataP::RegisterType();
    // In this section each list type comes after the type of its entries, as here after ShopDataP,
    // and ListWorldDataP after WorldDataP. Keep a new pair in the same order.
    ListShopDataP::RegisterType();
    ListSkinDataP::RegisterType();
    VehicleDataP::RegisterType();
    ItemData::RegisterType();
    ListItemData::RegisterType();
    InteractData::RegisterType();
    ListInteractData::RegisterType();
    BotData::RegisterType();
    RoomData::RegisterType();
    ListRoomData::RegisterType();
    WorldDataP::RegisterType();
    ListWorldDataP::RegisterType();
    InventoryData::RegisterType();
    LimitedInventory::RegisterType();
    TemporaryInventory::RegisterType();
    ListTemporaryInventory::RegisterType();

    // Boosters and their manager.
    FloatBooster::RegisterType();
    IntBooster::RegisterType();
    BoosterP::RegisterType();
    DoubleJumpBoosterP::RegisterType();
    HighJumpBoosterP::RegisterType();
    ShieldBoosterP::RegisterType();
    SpeedBooster::RegisterType();
    ListBoosterP::RegisterType();
    // The manager closes the section, after the boosters and their list.
    BoosterManagerP::RegisterType();

    // The game flow: configs, managers, checkpoints and gates.
    ViewConfigs::RegisterType();
    GameAudioConfigP::RegisterType();
    GameConfigsP::RegisterType();
    ThemeConfig::RegisterType();
    AppManagerP::RegisterType();
    GameplayManagerP::RegisterType();
    DataManagerP::RegisterType();
    WorldLoader::RegisterType();
    WorldMusic::RegisterType();
    CheckPointManager::RegisterType();
    CheckPoint::RegisterType();
    WorldGate::RegisterType();
    EndGate::RegisterType();

    // The player, its movement and its look.
    ClimbConfig::RegisterType();
    PlayerMoveConfigsP::RegisterType();
    PlayerP::RegisterType();
    CharacterGraphicP::RegisterType();
    CharacterAnimatorP::RegisterType();
    CharacterModelP::RegisterType();
    CharacterSoundConfigP::RegisterType();
    HatManagerP::RegisterType();
    ItemHolder::RegisterType();
    PlayerIKP::RegisterType();

    // Items and the objects the player interacts with.
    RegisterActionType();
    // By their includes, the types of this section come from game/player/presentation, game/items
    // and game/level/interactables, so a header's folder does not tell where its call stands.
    // Search for the class name before adding a call, or the type may end up registered twice.
    TransformConfigs::RegisterType();
    Item::RegisterType();
    InteractableObject::RegisterType();
    AttackableBox::RegisterType();
    Door::RegisterType();
    BombPlan::RegisterType();
    Chest::RegisterType();
    ChestItem::RegisterType();
    ChestBombItem::RegisterType();
    ItemCreator::RegisterType();
    ItemIcon::RegisterType();

    // The monster.
    MonsterAnimator::RegisterType();
    Monster::RegisterType();
    RandomNavMesh::RegisterType();

    // Moving platforms, transport and the tween mover.
    MovingCTransform::RegisterType();
    // No result is looked at anywhere in this list. A registration that fails has to make itself
    // known from within, and the next line runs regardless unless an exception is thrown.
    MovingZoneP::RegisterType();
    MoveObjectP::RegisterType();
    TransporterP::RegisterType();
    LiftP::RegisterType();
    ShipP::RegisterType();
    TransportReseterP::RegisterType();
    EnvironmentForceP::RegisterType();
    SpringP::RegisterType();
    SpringBombP::RegisterType();
    SpiralSortP::RegisterType();
    BasePointCreator::RegisterType();
    BizierPointCreator::RegisterType();
    SimplePointCreator::RegisterType();

    // Switches and the level parts they open and close.
    Toggler::RegisterType();
    // The togglers each have a call of their own; registering Toggler says nothing to the registry
    // about the three after it.
    ActiveToggler::RegisterType();
    GroupToggler::RegisterType();
    TransformToggler::RegisterType();
    MapButton::RegisterType();

    // Pickups: gift points, coins and tracking volumes.
    GetPointP::RegisterType();
    GetBoosterPointP::RegisterType();
    GetSkinPointP::RegisterType();
    GetVehiclePointP::RegisterType();
    CoinP::RegisterType();
    PlayerEnterTracking::RegisterType();

    // The player's casts and triggers.
    CastConfig::RegisterType();
    PlayerTriggerManager::RegisterType();
    PlayerTriggerArea::RegisterType();
    PlayerTrigger::RegisterType();
    InteractableTrigger::RegisterType();

    // Hazards and traps.
    Trap::RegisterType();
    HiddenTrap::RegisterType();
    TrapGround::RegisterType();
    DeadlyStream::RegisterType();
    // Spelled as the class and its header are, like GreateTrap below; correcting the spelling here
    // alone would not compile.
    DisapearGround::RegisterType();
    GlassP::RegisterType();
    GreateTrap::RegisterType();
    DisableObjectGround::RegisterType();
    BreakableObject::RegisterType();
    LavaTrap::RegisterType();
    MoveTrap::RegisterType();
    FlickeringLights::RegisterType();

    // The on-screen controls.
    InputManagerP::RegisterType();
    InputButtonP::RegisterType();
    UITouchPanelP::RegisterType();
    ControlPositionJoyStick::RegisterType();
    CustomDynamicJoystick::RegisterType();

    // The camera rig.
    Rotator::RegisterType();
    VirtualCameraControllerP::RegisterType();
    FollowCameraObjectP::RegisterType();

    // Widgets shown in the world.
    TMPCountdown::RegisterType();
    BlockPopupArea::RegisterType();
    TimeCounterP::RegisterType();
    CountDownGroupP::RegisterType();
    TimeDisplayP::RegisterType();
    JumpUI::RegisterType();

    // The screens of progression and death, and the map.
    CheckPointGUI::RegisterType();
    CompleteGameGUI::RegisterType();
    SaveGameGUI::RegisterType();
    ReviveGUI::RegisterType();
    SkipGUI::RegisterType();
    RipGUI::RegisterType();
    RestartGameGUIP::RegisterType();
    MapGUI::RegisterType();
    // Goes in before CheckPointItem, the opposite of the data section, where the lists follow
    // their entries.
    ListCheckPointItem::RegisterType();
    CheckPointItem::RegisterType();
    FlashGUI::RegisterType();
    LoseGUI::RegisterType();

    // The heads-up display: coins, timers, vehicle and stage progress; the loading screen and its notices.
    JumpIcon::RegisterType();
    // Despite the similar name, this is a separate class from GetPointP among the pickups; each
    // needs its own call, and removing one leaves the other registered.
    GetPointBar::RegisterType();
    CoinBarP::RegisterType();
    CurrencyGUI::RegisterType();
    SettingToggle::RegisterType();
    AudioToggle::RegisterType();
    VibrateToggler::RegisterType();
    AudioSettingSlider::RegisterType();
    LoadingGUI::RegisterType();
    NoInternetGUI::RegisterType();
    VehicleUI::RegisterType();
    ToggleAlphaGroup::RegisterType();
    StageProgressUI::RegisterType();
    ImageFillFollow::RegisterType();
    // The play, settings and choice screens, and the tutorials of the controls.
    PlayGUIP::RegisterType();
    SettingGUIP::RegisterType();
    SettingGroupP::RegisterType();
    SelectViewGUI::RegisterType();
    SelectBotViewGUI::RegisterType();
    CheatingGroup::RegisterType();
    MovingTutorial::RegisterType();

    // The purchase buttons.
    BuyButtonP::RegisterType();
    GiftGUIP::RegisterType();
    RewardButtonP::RegisterType();

    // The skin shop.
    SkinGUIP::RegisterType();
    SelectSkinListP::RegisterType();
    SkinItemP::RegisterType();

    // The HUD's vehicle button.
    VehicleButton::RegisterType();

    // The HUD's booster buttons, carried items and inventory bars, and the markers over world objects.
    BoosterButtonP::RegisterType();
    InventoryItemUI::RegisterType();
    InventoryUI::RegisterType();
    InventoryBar::RegisterType();
    // A different class from LimitedInventory, which is registered with the data types at the top.
    // Neither call brings in the other.
    LimitedInventoryBar::RegisterType();
    TransformFollowerManager::RegisterType();
    TransformFollowerUI::RegisterType();
    BasicFP::RegisterType();

    // The bot framework.
    BotBase::RegisterType();
    // Bot types are spread over several sections: the monster further up, the framework here, then
    // the animator and scares, the guards, the eye monsters and goo, and last the bombers,
    // tentacles and planters. Look through all of them before adding or removing a bot.
    NavmeshAgentCController::RegisterType();
    BotMovePoint::RegisterType();

    // The bot models' animator, the scares and the bot preview.
    CharacterAnimatorBotP::RegisterType();
    JumpScareModel::RegisterType();
    JumpscareItem::RegisterType();
    RayFire::RegisterType();
    ToolSelectBot::RegisterType();
    SelectManager::RegisterType();
    // The guards and the pranksters.
    PoliceBot::RegisterType();
    PranksterBot::RegisterType();
    VisionCone::RegisterType();

    // Eye monsters, goo and the brain balls that wake it.
    EyeMonsterBot::RegisterType();
    GooBot::RegisterType();
    BrainBallBot::RegisterType();
    // The autopilot's routes, authored beside the rooms.
    AutopilotRoute::RegisterType();
    // Bombers, tentacles and planters.
    BomberBot::RegisterType();
    TentacleBot::RegisterType();
    PlanterBot::RegisterType();
    // The end of the list; what is registered after it depends on the caller, as in the content
    // fuzz target, which adds the API types next.
    BulletPlant::RegisterType();
}

}  // namespace

// Nothing here remembers an earlier call, so each call goes through the whole list again. The
// content fuzz target relies on this: for every input it makes a new engine, registers the
// engine's module types, calls this, and only then sets the content root and validates.
void RegisterGameTypes() {
    // The layers and the extension's types are in place before the first game type goes in, so a
    // game type's registration can count on both. Moving the list up would take that away.
    RegisterGameLayers();
    // Types of the VornExtension namespace have their own entry point. Widgets such as
    // ToggleButton and TransitionGUI have no call in RegisterGameList, and a new one belongs on
    // that side too.
    VornExtension::RegisterExtensionTypes();
    RegisterGameList();
}
