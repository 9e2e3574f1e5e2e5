#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/main_menu/equipment_tab.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/frame_loop.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/constants.h"
#include "items/item.h"
#include "items/item_database.h"
#include "items/item_database_file.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/equipment/equipment_tab_screen.h"

namespace rm {
namespace {

constexpr double frame = 1.0 / 60;
constexpr int warmUpFrames = 120;
/// Frames of one sweep from the top of the list to its foot and back, about as fast as a thumb flicks through it.
constexpr int sweepFrames = 240;

/// A player with `pieces` units of equipment, every kind of every slot in turn, and a stack of each blueprint.
std::vector<ItemInstance> Hoard(int pieces) {
    std::vector<const Item*> equipment;
    std::vector<const Item*> blueprints;
    for (const auto& [id, item] : Item::GetAll()) {
        if (Constants::EQUIP_SLOT_CATEGORY_IDS().Contains(item->Category())) equipment.push_back(item.get());
        if (item->Category() == Constants::BLUEPRINT_CLASS) blueprints.push_back(item.get());
    }
    std::vector<ItemInstance> hoard;
    for (int i = 0; i < pieces; ++i) {
        const Item& item = *equipment[static_cast<std::size_t>(i) % equipment.size()];
        hoard.push_back({.ItemId = item.ID(),
                         .ItemInstanceId = "piece-" + std::to_string(i),
                         .ItemClass = item.Category(),
                         .RemainingUses = 1});
    }
    for (const Item* item : blueprints) {
        hoard.push_back({.ItemId = item->ID(),
                         .ItemInstanceId = "blueprints-" + item->ID(),
                         .ItemClass = item->Category(),
                         .RemainingUses = 40});
    }
    return hoard;
}

/// A frame of the equipment page holding `pieces` units while the list is swept up and down through the view: the
/// scroll, the layout, every widget's update and the page's triangles, with the 99th percentile of its time.
void InventoryScrollFrame(benchmark::State& state) {
    ItemDatabaseFile::Shipped().Initialize();
    AlertBubbleManager::ResetState();
    PlayerInformation::inventory = std::make_unique<Inventory>(Hoard(static_cast<int>(state.range(0))));
    PlayerInformation::loadout = std::make_unique<PlayerLoadoutInfo>();
    Ref<EquipmentTabScreen> screen;
    Scenes::Define("inventory bench", [&screen](SceneBuilder& scene) {
        const Builder canvas = scene.Root("canvas").Size({1, 1});
        canvas.Add<Canvas>();
        const Builder page = canvas.Box("tab_equipment_page").Stretch();
        page.Add<Canvas>();
        page.Add<CanvasGroup>();
        screen = &BuildEquipmentTab(page, canvas.Add<ScrollView>());
    });
    Scenes::Load("inventory bench", LoadSceneMode::Single);
    DrawList list;
    FrameLoop::RunFrame(frame);
    screen->Unlock(false);
    ScrollView& view = *screen->scrollView;
    int step = 0;
    const auto sweep = [&] {
        const float phase = static_cast<float>(step++ % sweepFrames) / sweepFrames;
        view.SetVerticalNormalizedPosition(0.5f + 0.5f * std::cos(phase * 2 * 3.14159265f));
        FrameLoop::RunFrame(frame);
        Renderer::BuildFrame(list);
    };
    for (int i = 0; i < warmUpFrames; ++i) sweep();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        sweep();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(spent.count());
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    std::ranges::sort(milliseconds);
    const auto p99 = static_cast<std::size_t>(static_cast<double>(milliseconds.size() - 1) * 0.99);
    state.counters["p99_ms"] = milliseconds.empty() ? 0 : milliseconds[p99];
    state.counters["batches"] = Renderer::LastFrame().batches;
    state.counters["triangles"] = Renderer::LastFrame().triangles;

    Scenes::Define("after inventory bench", [](SceneBuilder&) {});
    Scenes::Load("after inventory bench", LoadSceneMode::Single);
    FrameLoop::RunFrame(frame);
    PlayerInformation::inventory.reset();
    PlayerInformation::loadout.reset();
}
BENCHMARK(InventoryScrollFrame)->Arg(500)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rm
