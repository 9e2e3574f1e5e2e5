#include "content/reveals/reward_slot.h"

#include <string>

#include "content/kit/palette.h"
#include "engine/canvas/button.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_slot_renderer.h"
#include "ui/rewards/reward_grant_summary.h"

namespace rm {
namespace {

constexpr float cornerShare = 0.3f;
constexpr float gridSpacing = 22;

Image& Picture(Builder box) {
    Image& image = box.Add<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

Text& CornerText(Builder box, float size, HorizontalAlignment horizontal) {
    Text& text = box.Add<Text>();
    text.raycastTarget = false;
    text.style.weight = FontWeight::Black;
    text.style.fontSize = size;
    text.style.autoSize = true;
    text.style.minSize = kit::TextSize::small * 0.8f;
    text.style.maxSize = size;
    text.style.wrap = false;
    text.style.horizontal = horizontal;
    text.style.vertical = VerticalAlignment::Bottom;
    text.style.outlineWidth = 6;
    text.style.outlineColor = kit::Palette::ink;
    return text;
}

template <class Module>
Module& Part(ModularSceneObject& slot, Builder box, const std::string& id) {
    Module& module = box.Add<Module>(id);
    slot.modules.push_back(&module);
    return module;
}

}  // namespace

ModularSceneObject& BuildRewardSlot(Builder box, bool stackable) {
    const float side = box.Layout().SizeDelta().y;
    const float corner = side * cornerShare;
    auto& slot = box.Add<ModularSceneObject>();

    auto& frame = Part<GOModuleButton>(slot, box, ItemSlotRenderer::ID_FRAME_CB);
    frame.image = &box.Add<Image>();
    frame.image->sprite = &Sprite::Get("ui/slot_tier1");
    frame.image->kind = Image::Kind::Sliced;
    frame.image->raycastTarget = false;
    frame.button = &box.Add<Button>();

    const Builder icon = box.Box(ItemSlotRenderer::ID_ICON).Stretch(Insets::All(side * 0.14f));
    Part<GOModuleImage>(slot, icon, ItemSlotRenderer::ID_ICON).image = &Picture(icon);

    const Builder category =
        box.Box(ItemSlotRenderer::ID_CATEGORY).Pin(Anchor::TopLeft, {side * 0.04f, -side * 0.04f}).Size(Vec2(corner));
    Part<GOModuleImage>(slot, category, ItemSlotRenderer::ID_CATEGORY).image = &Picture(category);

    const Builder grade =
        box.Box(ItemSlotRenderer::ID_S_GRADE).Pin(Anchor::TopRight, {-side * 0.04f, -side * 0.04f}).Size(Vec2(corner));
    Image& badge = Picture(grade);
    badge.sprite = &Sprite::Get("equipment/s_badge");
    Part<GOModuleImage>(slot, grade, ItemSlotRenderer::ID_S_GRADE).image = &badge;

    const Builder subTier = box.Box(ItemSlotRenderer::ID_SUB_TIER)
                                .Pin(Anchor::BottomLeft, {side * 0.08f, side * 0.06f})
                                .Size(Vec2(corner));
    Part<GOModuleText>(slot, subTier, ItemSlotRenderer::ID_SUB_TIER).text =
        &CornerText(subTier, side * 0.24f, HorizontalAlignment::Left);

    if (stackable) {
        const Builder quantity = box.Box(ItemSlotRenderer::ID_QUANTITY)
                                     .Pin(Anchor::BottomRight, {-side * 0.07f, side * 0.06f})
                                     .Size({side * 0.8f, side * 0.34f});
        Part<GOModuleText>(slot, quantity, ItemSlotRenderer::ID_QUANTITY).text =
            &CornerText(quantity, side * 0.26f, HorizontalAlignment::Right);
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
