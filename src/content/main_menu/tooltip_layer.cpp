/*
 * Builds the tooltip canvas and offers the two calls that fill it. The layer holds a clear tap
 * catcher, a reward panel with a fixed row of slots and a talent panel, all handed to one
 * controller. Callers don't need the layer: the show functions find the controller through its
 * instance, pack the content into a data object and pass it on with the position. Reward icons
 * come from one display builder that is shared by every layer built and filled from the registered
 * items.
 */
#include "content/main_menu/tooltip_layer.h"

#include <algorithm>
#include <string>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/core/immortal.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item.h"
#include "items/reward_display_builder.h"
#include "meta/talents/tier_checkpoint_talent_reward_ui.h"
#include "ui/tooltips/reward_tooltip.h"
#include "ui/tooltips/talent_tooltip.h"
#include "ui/tooltips/tooltip_controller.h"

namespace rm {
namespace {

/// Above the pop-ups, below the toasts.
constexpr int tooltipSortingOrder = 800;
/// The rewards shown have at most this many entries: a stage chest's coins, gems and a few pieces.
constexpr int rewardSlots = 5;
constexpr float slotSide = 120;
constexpr float slotSpacing = 16;
constexpr float panelPadding = 30;
constexpr Vec2 arrowSize{56, 36};
/// How far the arrow reaches up over the panel, to cover its outline there.
constexpr float arrowOverlap = 10;
constexpr Vec2 talentPanelSize{640, 260};
/// The pivot is the middle of the lower edge, so the arrow beneath points at the position given.
constexpr Vec2 pointingPivot{0.5f, 0};

// Gives the builder its name, so that `Immortal` can make it without arguments.
struct RewardDisplayHolder {
    RewardDisplayBuilder builder{"tooltip reward display"};
};

/// Pieces drawn from a set of a tier are shown as the first piece of that tier. Made once the items are registered.
RewardDisplayBuilder& TooltipRewardDisplay() {
    RewardDisplayBuilder& display = Immortal<RewardDisplayHolder>().builder;
    // A filled mapping is kept as it is, so items registered later don't change it. With no items
    // yet the builder is returned unfilled, and the next call tries again.
    if (!display.itemSetMapping.empty() || Item::CountAll() == 0) return display;
    for (const auto& [id, item] : Item::GetAll()) {
        if (!dynamic_cast<const ItemDefinitionEquipment*>(&*item->Definition())) continue;
        // Equipment must carry at least one "tier" value here; the first one stands for the item.
        const std::string& tier = *item->Sets().At("tier").begin();
        // Looking at the first condition is enough, as each mapping added below has just the tier.
        // Equipment of tiers A, A, B gives two mappings, showing the first and the third item.
        const bool known = std::ranges::any_of(
            display.itemSetMapping, [&](const auto& mapping) { return mapping.conditions.front().value == tier; });
        if (known) continue;
        display.itemSetMapping.push_back({{{"tier", tier}}, {.itemDefinition = item->Definition()}});
        // The first equipment found also stands in for sets that match no mapping.
        if (!display.itemSetFallbackDisplay.itemDefinition)
            display.itemSetFallbackDisplay.itemDefinition = item->Definition();
    }
    return display;
}

/// A cream panel with its arrow below, clear and letting taps through until shown.
CanvasGroup& TooltipPanel(Builder panel) {
    // The pivot sets which point of the panel lands on the position asked for, so both tooltips
    // must take it from here.
    panel.Pivot(pointingPivot);
    kit::Backing(panel, "ui/tooltip");
    // The offset is 10 - 36 = -26: the arrow hangs 26 below the panel and its top 10 cover the
    // outline.
    kit::Picture(panel.Box("arrow").Pin(Anchor::Bottom, {0, arrowOverlap - arrowSize.y}).Size(arrowSize),
                 "ui/tooltip_arrow");
    auto& group = panel.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;
    return group;
}

RewardTooltip& BuildRewardTooltip(Builder layer) {
    // Five slots, four gaps and the padding on both sides: 5 * 120 + 4 * 16 + 2 * 30 = 724. The
    // height is 120 + 60 = 180.
    const float width = rewardSlots * slotSide + (rewardSlots - 1) * slotSpacing + 2 * panelPadding;
    const Builder panel = layer.Box("reward_tooltip").Size({width, slotSide + 2 * panelPadding});
    auto& tooltip = panel.Add<RewardTooltip>();
    tooltip.cg = &TooltipPanel(panel);
    tooltip.rt = &panel.Layout();
    tooltip.displayBuilder = &TooltipRewardDisplay();
    const Builder row = panel.Box("slots").Stretch(Insets::All(panelPadding));
    auto& layout = row.Add<RowLayout>();
    layout.spacing = slotSpacing;
    layout.childAlignment = Anchor::Center;
    // The slots are made once, inactive, and handed over in row order, so showing a reward needs
    // no new widgets.
    for (int i = 0; i < rewardSlots; ++i) {
        ModularSceneObject& slot = kit::ItemSlotWidget(row.Box("slot_" + std::to_string(i)).Size(Vec2(slotSide)));
        slot.Object().SetActive(false);
        tooltip.itemSlots.emplace_back(&slot);
    }
    return tooltip;
}

TalentTooltip& BuildTalentTooltip(Builder layer) {
    const Builder panel = layer.Box("talent_tooltip").Size(talentPanelSize);
    auto& tooltip = panel.Add<TalentTooltip>();
    tooltip.cg = &TooltipPanel(panel);
    tooltip.rt = &panel.Layout();
    Text& title = kit::Paragraph(panel.Box("heading").TopBand(80, {30, 24, 30, 0}), "", kit::Surface::Cream);
    title.style.weight = FontWeight::Black;
    title.style.fontSize = kit::TextSize::label;
    tooltip.titleText = &title;
    // The top inset of 110 starts the details below the heading's band, leaving 580 by 126 for
    // them.
    tooltip.descriptionText = &kit::Paragraph(panel.Box("details").Stretch({30, 110, 30, 24}), "", kit::Surface::Cream);
    return tooltip;
}

}  // namespace

void BuildTooltipLayer(Builder layer) {
    layer.Stretch();
    Canvas& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = tooltipSortingOrder;
    auto& controller = layer.Add<TooltipController>();
    controller.canvas = &canvas;
    // The catcher is made before the panels, so they lie over it. Its image is invisible but gives
    // the button an area to be tapped.
    const Builder catcher = layer.Box("tap_catcher").Stretch();
    catcher.Add<Image>().color = Color::Clear();
    catcher.Add<rm::Button>().onClick.Wire(&controller, &TooltipController::HideTooltip);
    controller.rewardTooltip = &BuildRewardTooltip(layer);
    controller.talentTooltip = &BuildTalentTooltip(layer);
    // The listener is the free function below, which looks the controller up again by its
    // instance.
    TierCheckpointTalentRewardUI::OnRequestTooltip.Add(&controller, ShowTalentTooltip);
}

void ShowRewardTooltip(Vec3 at, const Reward& reward) {
    const Ref<TooltipController> tooltips = TooltipController::Instance();
    if (!tooltips) return;
    // The data lives only until this function returns, so it is filled completely before `Show`
    // gets its address.
    RewardTooltipData data;
    data.reward = reward;
    tooltips->Show(at, &data);
}

void ShowTalentTooltip(Vec3 at, const Ref<TalentData>& talent) {
    const Ref<TooltipController> tooltips = TooltipController::Instance();
    // A null talent is dropped here, before its title and description are read.
    if (!tooltips || !talent) return;
    TalentTooltipData data;
    // The texts are looked up at each request, so a change of language shows from the next tooltip
    // on.
    data.title = Localization::Get(talent->title.table, talent->title.key);
    data.description = Localization::Get(talent->description.table, talent->description.key);
    tooltips->Show(at, &data);
}

}  // namespace rm
