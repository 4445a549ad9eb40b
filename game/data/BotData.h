#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/resources/DataAsset.h"

namespace engine {
class GameObject;
}

// The bots the bot preview scene spawns from the pool.
class BotData : public engine::DataAsset {
  public:
    static void RegisterType();

    // Recyclable bot templates.
    std::vector<engine::Ref<engine::GameObject>> Bots;
    engine::Vector3 pos{0.f, 0.f, 0.f};
};
