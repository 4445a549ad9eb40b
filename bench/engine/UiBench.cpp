// The UI canvas: laying out a screen of 200 elements and hit-testing touches against it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElementList.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

constexpr int kPanels = 10;
constexpr int kPerPanel = 19;  // with the panels themselves, 200 elements

// A shop-like screen: ten stretched panels in a column, each with a row of buttons (an image, a button and
// a label each) under a canvas group, scaled from a 720 × 1280 design. The images are rounded panels with
// drop shadows, as the screen kit draws them.
void Round(Image& image) {
    image.cornerRadius = 16;
    image.shadowColor = {0, 0, 0, 0.3f};
}

void BuildScreen() {
    auto* canvas = GameObject::Create("Screen")->AddComponent<Canvas>();
    auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = 0.5f;
    for (int p = 0; p < kPanels; ++p) {
        GameObject* panel = GameObject::Create("Panel" + std::to_string(p), &canvas->transform());
        auto* rect = panel->AddComponent<RectTransform>();
        rect->SetAnchors({0, p / float(kPanels)}, {1, (p + 1) / float(kPanels)});
        rect->SetSizeDelta({-20, -10});
        Round(*panel->AddComponent<Image>());
        panel->AddComponent<CanvasGroup>();
        for (int i = 0; i < kPerPanel; ++i) {
            GameObject* item = GameObject::Create("Item" + std::to_string(i), &panel->transform());
            auto* itemRect = item->AddComponent<RectTransform>();
            itemRect->SetAnchors({i / float(kPerPanel), 0.1f}, {(i + 1) / float(kPerPanel), 0.9f});
            itemRect->SetSizeDelta({-4, 0});
            if (i % 3 == 2) {
                item->AddComponent<Text>()->text =
                    "<icon=coin> <color=#FFCC00>" + std::to_string(i * 10) + "</color> coins each";
            } else {
                Round(*item->AddComponent<Image>());
                item->AddComponent<Button>();
            }
        }
    }
}

void BM_UiLayout200Elements(benchmark::State& state) {
    Engine engine;
    BuildScreen();
    UiElementList elements;
    elements.Build();
    bench::AllocationScope allocations;
    for (auto _ : state) {
        elements.Build();
        benchmark::DoNotOptimize(elements.Elements().data());
    }
    const auto made = static_cast<double>(allocations.Count());
    state.counters["elements"] = static_cast<double>(elements.Elements().size());
    state.counters["allocs_per_layout"] = made / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiLayout200Elements);

void BM_UiHitTest200Elements(benchmark::State& state) {
    Engine engine;
    BuildScreen();
    UiElementList elements;
    elements.Build();
    // A grid of touches over the whole screen, most of them on some element.
    std::vector<Vector2> points;
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 9; ++y)
            points.push_back({40.f + 80.f * x, 40.f + 80.f * y});
    size_t next = 0;
    int hits = 0;
    bench::AllocationScope allocations;
    for (auto _ : state) {
        hits += elements.Raycast(points[next]).gameObject != nullptr;
        next = (next + 1) % points.size();
    }
    const auto made = static_cast<double>(allocations.Count());
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["allocs_per_hit_test"] = made / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiHitTest200Elements);

// A frame's drawing of the same screen: layout, painting (rounded panels with shadows, rich labels) and
// the renderer's list, as the Render phase does it while a window is open.
void BM_UiDraw200Elements(benchmark::State& state) {
    Engine engine;
    BuildScreen();
    UiDrawList& list = UiDrawList::Current();
    for (int warm = 0; warm < 2; ++warm) {
        list.Clear();
        UiSystem::Draw();
    }
    bench::AllocationScope allocations;
    for (auto _ : state) {
        list.Clear();
        UiSystem::Draw();
        benchmark::DoNotOptimize(list.Items().data());
    }
    const auto made = static_cast<double>(allocations.Count());
    state.counters["draw_items"] = static_cast<double>(list.Items().size());
    state.counters["allocs_per_frame"] = made / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiDraw200Elements);

}  // namespace
