#include "game/level/pickups/CoinP.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/resources/TypeRegistry.h"
#include "extension/audio/AudioManager.h"
#include "game/flow/DataManagerP.h"

void CoinP::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    gameObject().SetActive(false);
    if (auto* audio = VornExtension::Audio::AudioManager::Reach("CoinP")) audio->PlaySFX(collectSound);
    // Through the data manager, so the coin bar hears of the new balance and shows one coin arriving.
    DataManagerP::GetCoin(rewardValue, 1);
}

void CoinP::RegisterType() {
    engine::TypeRegistry::Component<CoinP>("CoinP")
        .Base<VornExtension::RecylableObject>()
        .Field("rewardValue", &CoinP::rewardValue)
        .Field("collectSound", &CoinP::collectSound);
}
