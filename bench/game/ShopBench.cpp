// The skin shop, the busiest screen: the game's own prefab opened through the screen controller over the
// skin catalogue, its show animation finished. Per frame: the headless frame phases, the layout of every
// element and a touch hit-tested at each entry's reward button, and the drawing of the screen. It reports
// the frame's cost and its heap allocations in steady state, which should be none.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/app/ModuleTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/UiDrawList.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiElementList.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "extension/gui/GUIController.h"
#include "game/GameTypes.h"
#include "game/data/ListShopDataP.h"
#include "game/gui/RewardButtonP.h"
#include "game/gui/SelectSkinListP.h"
#include "game/gui/SkinGUIP.h"

namespace {

void BM_ShopFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::UiSystem::Install(engine);
    engine::RegisterModuleTypes();
    RegisterGameTypes();
    engine::Resources::SetRoot(ROOMRUN_CONTENT_DIR);
    auto skins = engine::Resources::LoadAsset<ListShopDataP>("Datas/_List/Skins");
    auto* shop = dynamic_cast<SkinGUIP*>(VornExtension::GUI::GUIController::Ins()->Open("SkinGUIP"));
    if (!shop || !skins || !shop->list) {
        state.SkipWithError("the shop or the skin catalogue did not load");
        return;
    }
    // Without the data manager the screen lists nothing: the catalogue is handed to its list.
    shop->list->Display(skins->Datas);
    engine.RunFrames(90);

    std::vector<engine::Vector2> touches;
    for (const auto& entry : shop->list->UsingItems())
        touches.push_back(engine::UiQuery::CenterOf(entry->rewardButton->gameObject()));
    engine::UiElementList elements;
    engine::UiDrawList& drawing = engine::UiDrawList::Current();
    int hits = 0;
    auto frame = [&] {
        engine.Tick();
        elements.Build();
        for (const engine::Vector2& touch : touches)
            hits += elements.Raycast(touch).gameObject != nullptr;
        drawing.Clear();
        engine::UiSystem::Draw();
    };
    for (int warm = 0; warm < 3; ++warm)
        frame();
    hits = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(drawing.Items().data());
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["entries"] = static_cast<double>(shop->list->UsingItems().size());
    state.counters["elements"] = static_cast<double>(elements.Elements().size());
    state.counters["hit_share"] = static_cast<double>(hits) / (frames * static_cast<double>(touches.size()));
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / frames;
}
BENCHMARK(BM_ShopFrame);

}  // namespace
