/*
 * Lays out a centred row of pick-up slots and registers each with the TimedSlotsUI on the same
 * box. Each slot carries its own TimedSlotItemUI, which holds the frame, the icon and the gold bar
 * to be changed when a pick-up takes the slot.
 */
#include "content/gameplay/timed_slots.h"

#include <string>

#include "content/gameplay/hud_balance.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/sprite.h"
#include "runui/hud/timed_slot_item_ui.h"
#include "runui/hud/timed_slots_ui.h"

namespace rm {

namespace {

// The frame's 112 and the bar's 22 leave a gap of 2 in the height of 136.
constexpr Vec2 slotSize{112, 136};
constexpr float frameSide = 112;
constexpr float iconInset = 16;
constexpr float barHeight = 22;
constexpr float barInset = 4;
constexpr float slotSpacing = 16;

TimedSlotItemUI& Slot(Builder row, int index) {
    const Builder slot = row.Box("slot_" + std::to_string(index)).Size(slotSize);
    const Builder frame = slot.Box("frame").Pin(Anchor::Top).Size(Vec2(frameSide));
    auto& item = slot.Add<TimedSlotItemUI>();
    item.frameImage = &kit::Backing(frame, "ui/item_frame_t1");
    item.icon = &kit::Picture(frame.Box("icon").Stretch(Insets::All(iconInset)), "icons/clock");
    const Builder bar = slot.Box("bar").BottomBand(barHeight);
    kit::Backing(bar.Box("back").Stretch(), "ui/bar_back");
    Image& fill = bar.Box("fill").Stretch(Insets::All(barInset)).Add<Image>();
    fill.sprite = &Sprite::Get("ui/health_fill");
    fill.kind = Image::Kind::Filled;
    fill.color = kit::Palette::gold;
    fill.raycastTarget = false;
    item.fillBar = &fill;
    // A free slot is an inactive one, so it shows nothing until it is taken.
    slot.Inactive();
    return item;
}

}  // namespace

TimedSlotsUI& BuildTimedSlots(Builder box) {
    auto& row = box.Add<RowLayout>();
    row.spacing = slotSpacing;
    row.childAlignment = Anchor::Center;
    auto& slots = box.Add<TimedSlotsUI>();
    // The slots register in the order they stand in the row. Three of them would take 3 * 112 + 2
    // * 16 = 368 of its width, and a balance of zero leaves the row empty.
    for (int i = 0; i < HudBalance::Get().timedSlots; ++i) slots.pickupSlots.emplace_back(&Slot(box, i));
    return slots;
}

}  // namespace rm
