/*
 * Builds a small reward from a frame, an icon and a text line, all scaled from the box's height,
 * and hands the three to a RewardSlot.
 */
#include "content/progression/reward_slot_widget.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/progression/reward_slot.h"

namespace rm {
namespace {

/// The icon keeps inside the frame's rim, and the line sits over its lower edge.
constexpr float iconInset = 0.16f;
constexpr float lineHeight = 0.3f;

}  // namespace

RewardSlot& BuildRewardSlot(Builder box, std::string_view icon) {
    // The box needs a fixed, square size before this call, since the measures below come from it.
    const float side = box.Layout().SizeDelta().y;
    auto& slot = box.Add<RewardSlot>();
    slot.frameImage = &kit::Backing(box.Box("frame").Stretch(), "ui/slot_tier3");
    slot.iconImage = &kit::Picture(box.Box("icon").Stretch(Insets::All(side * iconInset)), icon);
    // For a side of 100 the line is 120 by 30 and hangs 9 below the box, and the icon is inset by
    // 16.
    Text& line = kit::Title(
        box.Box("text").Pin(Anchor::Bottom, {0, -side * lineHeight * 0.3f}).Size({side * 1.2f, side * lineHeight}), "");
    line.style.fontSize = line.style.maxSize = kit::TextSize::body;
    slot.descriptionText = &line;
    return slot;
}

}  // namespace rm
