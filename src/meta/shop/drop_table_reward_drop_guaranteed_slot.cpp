/*
 * Writes texts, picture and frame colour straight into the row's parts, which must be assigned
 * before a setter runs.
 */
#include "meta/shop/drop_table_reward_drop_guaranteed_slot.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"

namespace rm {

namespace {
// The shift happens before the mask, and the mask drops the higher bytes: 0x11223344 shifted by 16
// is 0x1122, which leaves 0x22.
std::uint8_t Byte(std::uint32_t rgba, int shift) {
    return static_cast<std::uint8_t>(rgba >> shift & 0xffu);
}
}  // namespace

DropTableRewardDropGuaranteedSlot& DropTableRewardDropGuaranteedSlot::SetDescription(std::string text) {
    descriptionText->SetText(std::move(text));
    return *this;
}

DropTableRewardDropGuaranteedSlot& DropTableRewardDropGuaranteedSlot::SetTitleText(std::string text) {
    titleText->SetText(std::move(text));
    return *this;
}

DropTableRewardDropGuaranteedSlot& DropTableRewardDropGuaranteedSlot::SetIconSprite(const Sprite* sprite) {
    iconImage->sprite = sprite;
    return *this;
}

DropTableRewardDropGuaranteedSlot& DropTableRewardDropGuaranteedSlot::SetColorFrame(std::uint32_t rgba) {
    frameImage->color = Color::Bytes(Byte(rgba, 24), Byte(rgba, 16), Byte(rgba, 8), Byte(rgba, 0));
    return *this;
}

}  // namespace rm
