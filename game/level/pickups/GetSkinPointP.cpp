/*
 * Offers one shop entry and shows its character model while the entry is not owned. Init picks one
 * of three courses: report missing data, hide an owned skin, or create the model; it then listens
 * for ownership in all three. Get and the OnOwned event both end in HideMain, which may run twice
 * without harm, as it only sets the group inactive.
 */
#include "game/level/pickups/GetSkinPointP.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/TypeRegistry.h"
#include "game/data/ShopDataP.h"
#include "game/data/SkinDataP.h"
#include "game/player/presentation/CharacterAnimatorP.h"
#include "game/player/presentation/CharacterModelP.h"
#include "game/player/triggers/PlayerTrigger.h"

int GetSkinPointP::Price() const {
    return shopData ? shopData->Price : 0;
}

std::string GetSkinPointP::ID() const {
    return shopData ? shopData->ID : "";
}

std::string GetSkinPointP::Name() const {
    return shopData ? shopData->Name : "";
}

std::string GetSkinPointP::Description() const {
    return shopData ? shopData->Description : "";
}

std::string GetSkinPointP::Avatar() const {
    return shopData ? shopData->Avatar : "";
}

void GetSkinPointP::Init() {
    if (!shopData) {
        ReportMissing("shopData");
    } else if (shopData->IsOwned()) {
        // Ownership is tested before the model is created, so a skin owned at start costs no model
        // copy.
        HideMain();
    } else if (const auto* skin = dynamic_cast<const SkinDataP*>(shopData.get()); skin && skin->ModelPrefab) {
        // An entry that is not a SkinDataP, or has no prefab, shows no model but is still offered.
        engine::GameObject* copy = engine::Instantiate(*skin->ModelPrefab, &ModelParent());
        // The prefab's own scale is dropped, so the model's size on the pedestal comes from the
        // model parent alone.
        copy->transform().SetLocalScale(engine::Vector3{1.f});
        if (auto* model = copy->GetComponent<CharacterModelP>(); model && model->Animator())
            model->Animator()->SwitchState(AnimationState::Locomotion);
    }
    owned = LockedFeatureData::OnOwned.Add(this, &GetSkinPointP::OwnSkin);
}

void GetSkinPointP::Get() {
    if (!shopData) return;
    shopData->Own();
    HideMain();
}

void GetSkinPointP::OnPlayerEnter() {
    if (shopData) shopData->Unlock();
}

void GetSkinPointP::OwnSkin(const std::string& id) {
    if (shopData && shopData->HasSameID(id)) HideMain();
}

void GetSkinPointP::RegisterType() {
    engine::TypeRegistry::Component<GetSkinPointP>("GetSkinPointP")
        .Base<GetPointP>()
        .Field("shopData", &GetSkinPointP::shopData)
        .Field("trigger", &GetSkinPointP::trigger);
}
