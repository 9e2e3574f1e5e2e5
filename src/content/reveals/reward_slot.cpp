/*
 * Makes the item slots that reward screens show and pools them for a summary. BuildRewardGrid sets
 * up the layout, then has BuildRewardSlot make 12 stackable and 30 single slots and stores them in
 * the two lists of RewardGrantSummary. All of them are made up front and left switched off.
 */
#include "content/reveals/reward_slot.h"

#include <algorithm>
#include <string>

#include "content/kit/kit.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_slot_renderer.h"
#include "ui/rewards/reward_grant_summary.h"

namespace rm {
namespace {

// BuildItemGrantedSummaryPopUp works out its width with the same 22, so a change here needs one
// there for its columns to fit.
constexpr float gridSpacing = 22;

}  // namespace

ModularSceneObject& BuildRewardSlot(Builder box, bool stackable) {
    ModularSceneObject& slot = kit::ItemSlotWidget(box);
    // A shown reward is not a control: taps go through it to the screen behind.
    box.Get<Image>().raycastTarget = false;
    if (stackable) return slot;
    // Taken out before anything looks a module up, so that a piece never shows a count.
    const auto count = std::ranges::find_if(
        slot.modules, [](const Ref<GOModule>& module) { return module->ID() == ItemSlotRenderer::ID_QUANTITY; });
    // Disable goes through the iterator, so it has to come before erase, which invalidates it.
    if (count != slot.modules.end()) {
        (*count)->Disable();
        slot.modules.erase(count);
    }
    return slot;
}

RewardGrantSummary& BuildRewardGrid(Builder box, int columns) {
    auto& grid = box.Add<GridLayout>();
    grid.cellSize = Vec2(summarySlotSide);
    grid.spacing = Vec2(gridSpacing);
    grid.constraint = GridLayout::Constraint::FixedColumns;
    grid.constraintCount = columns;
    grid.childAlignment = Anchor::Top;
    auto& summary = box.Add<RewardGrantSummary>();
    summary.itemStampAudio = &AudioCueSO::Named("reward_stamp");
    const auto add = [&](std::vector<Ref<ModularSceneObject>>& pool, const char* kind, int count, bool stackable) {
        for (int i = 0; i < count; ++i) {
            const Builder slot = box.Box(std::string(kind) + "_" + std::to_string(i)).Size(Vec2(summarySlotSide));
            pool.push_back(&BuildRewardSlot(slot, stackable));
            slot.Object().SetActive(false);
        }
    };
    add(summary.itemSlotsStackable, "stack", summaryStackSlots, true);
    add(summary.itemSlotsNonStackableClean, "single", summarySingleSlots, false);
    return summary;
}

}  // namespace rm
