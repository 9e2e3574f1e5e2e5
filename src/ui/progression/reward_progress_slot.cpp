/*
 * Puts what it is told straight onto the widgets of one step: frame, icon, effect, trophy text,
 * click and collected look. It keeps no record of its own; whether an effect is present is read
 * from the children of `fxContent`. Collecting goes one way, as no method here brings the arrows
 * or the button back.
 */
#include "ui/progression/reward_progress_slot.h"

#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/widgets/custom_button.h"

namespace rm {
namespace {

constexpr int bitsPerByte = 8;
constexpr std::uint32_t byteMask = 0xff;

// Takes red from the highest byte, then green, blue, and alpha from the lowest.
Color FromRgba(std::uint32_t rgba) {
    const auto byte = [rgba](int fromTop) {
        // For 0x11223344 and byte 1 the shift is (3 - 1) * 8 = 16, which leaves 0x1122, and the
        // mask keeps 0x22. The shift binds before the mask, so no brackets are needed.
        return static_cast<std::uint8_t>(rgba >> ((3 - fromTop) * bitsPerByte) & byteMask);
    };
    return Color::Bytes(byte(0), byte(1), byte(2), byte(3));
}

}  // namespace

Vec2 RewardProgressSlot::SlotFrameItemImagePosition() const {
    const Vec3 position = slotItemImage->Object().Position();
    return {position.x, position.y};
}

void RewardProgressSlot::SetSlotFrame(const Sprite* slotFrameSprite, std::uint32_t arrowColor) {
    slotFrameImage->sprite = slotFrameSprite;
    arrowLeftImage->color = arrowRightImage->color = FromRgba(arrowColor);
}

void RewardProgressSlot::SetItem(const Sprite* iconSprite) {
    slotItemImage->sprite = iconSprite;
}

void RewardProgressSlot::SetItem(const Sprite* iconSprite, const std::string& description, Color color) {
    SetItem(iconSprite);
    descriptionText->SetText(description);
    descriptionText->color = color;
    // Only this overload turns the description on; the one with just an icon leaves the
    // description as it was.
    descriptionText->Object().SetActive(true);
}

void RewardProgressSlot::SetTemplateFX(const Template* effect) {
    // Holds one effect at a time: while one is there another is ignored, so changing it means
    // destroying the old one first.
    if (!effect || fxContent->ChildCount() > 0) return;
    effect->Instantiate(fxContent);
}

void RewardProgressSlot::DestroyTemplateFX() {
    if (fxContent->ChildCount() == 0) return;
    // Removing the first child is enough, as SetTemplateFX adds one only when there is none.
    Destroy(fxContent->Children().front());
}

void RewardProgressSlot::SetAnchoredPosition(Vec2 position) {
    rect->SetAnchoredPosition(position);
}

void RewardProgressSlot::SetRequiredTrophyText(const std::string& text) {
    trophyAmountText->SetText(text);
}

void RewardProgressSlot::AddOnClickListener(std::function<void()> action) {
    // Drops every earlier listener first, so setting up a slot again does not make one click run
    // two actions.
    button->onClickAccept.RemoveAll();
    button->onClickAccept.Add(this, std::move(action));
}

void RewardProgressSlot::RemoveOnClickListener() {
    button->onClickAccept.RemoveAll();
}

void RewardProgressSlot::Collect() {
    collectedOverlay->SetActive(true);
    // Refuses further clicks but leaves the listener attached; RemoveOnClickListener is what takes
    // it off.
    button->SetInteractable(false);
    arrowLeftImage->Object().SetActive(false);
    arrowRightImage->Object().SetActive(false);
    trophyAmountText->color = trophyAmountTextColor;
}

}  // namespace rm
