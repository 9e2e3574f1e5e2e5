/*
 * Fills the slot's widgets so that new content also becomes visible: the text and sprite setters
 * store their value, then end in the overload that switches the object on.
 */
#include "ui/progression/reward_slot.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace rm {

RewardSlot& RewardSlot::SetDescription(const std::string& text) {
    descriptionText->SetText(text);
    return SetDescription(true);
}

// Colour first, then the text overload writes the line and shows it.
RewardSlot& RewardSlot::SetDescription(const std::string& text, Color color) {
    descriptionText->color = color;
    return SetDescription(text);
}

RewardSlot& RewardSlot::SetDescription(bool visible) {
    descriptionText->Object().SetActive(visible);
    return *this;
}

RewardSlot& RewardSlot::SetIcon(const Sprite* sprite) {
    if (!sprite) return *this;
    iconImage->sprite = sprite;
    return SetIcon(true);
}

RewardSlot& RewardSlot::SetIcon(bool visible) {
    if (iconImage) iconImage->Object().SetActive(visible);
    return *this;
}

RewardSlot& RewardSlot::SetFrameColor(Color color) {
    // The frame is optional: without one the colour is dropped and the chain goes on.
    if (frameImage) frameImage->color = color;
    return *this;
}

}  // namespace rm
