/*
 * Builds a centred row of hidden item slots inside a hidden bar and hands both to one activation
 * component. That component gets a frame sprite for each of four tiers and a list of slots, and
 * each slot keeps pointers to its frame, icon and shade images, so later changes can be made
 * without searching the scene.
 */
#include "content/gameplay/battle_items_bar.h"

#include <string>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/sprite.h"
#include "runui/battle_item_activation.h"
#include "runui/battle_items_activation_ui.h"

namespace rm {
namespace {

// Six slots of 136 with five gaps of 22 make a row 926 units wide.
constexpr int slotCount = 6;
constexpr float slotSide = 136;
constexpr float slotSpacing = 22;
constexpr float barHeight = 180;
constexpr float barBottom = 40;
/// The icon sits inside the frame's border.
constexpr float iconInset = 20;
constexpr float shadeAlpha = 0.6f;

BattleItemActivation& BuildSlot(Builder box) {
    auto& slot = box.Add<BattleItemActivation>();
    slot.frameImage = &kit::Backing(box, "ui/slot_tier1");
    slot.itemIconImage = &kit::Picture(box.Box("icon").Stretch(Insets::All(iconInset)), "items/slingshot");
    // Made after the icon, so it draws over it. Its inset is half the icon's, 10 against 20, which
    // gives a 116 shade over a 96 icon in a 136 slot.
    Image& shade = kit::Backing(box.Box("cooldown").Stretch(Insets::All(iconInset / 2)), "ui/rounded");
    shade.kind = Image::Kind::Filled;
    shade.fillMethod = Image::FillMethod::Vertical;
    // Filling from the bottom makes the shade's upper edge sink as the amount falls; zero, the
    // starting amount, shows no shade.
    shade.fillOrigin = Image::FillOrigin::Bottom;
    shade.fillAmount = 0;
    shade.color = kit::Palette::ink.WithAlpha(shadeAlpha);
    slot.overlayFillImage = &shade;
    return slot;
}

}  // namespace

BattleItemsActivationUI& BuildBattleItemsBar(Builder root) {
    const Builder bar = root.Box("items_bar").Inactive().BottomBand(barHeight, {0, barBottom, 0, 0});
    auto& row = bar.Add<RowLayout>();
    row.spacing = slotSpacing;
    row.childAlignment = Anchor::Center;
    auto& activation = bar.Add<BattleItemsActivationUI>();
    activation.tierOneRarityFrameSprite = &Sprite::Get("ui/slot_tier1");
    activation.tierTwoRarityFrameSprite = &Sprite::Get("ui/slot_tier2");
    activation.tierThreeRarityFrameSprite = &Sprite::Get("ui/slot_tier3");
    activation.tierFourRarityFrameSprite = &Sprite::Get("ui/slot_tier4");
    for (int index = 0; index < slotCount; ++index) {
        BattleItemActivation& slot =
            BuildSlot(bar.Box("slot_" + std::to_string(index)).Inactive().Size(Vec2(slotSide)));
        activation.battleItemActivations.emplace_back(&slot);
    }
    return activation;
}

}  // namespace rm
