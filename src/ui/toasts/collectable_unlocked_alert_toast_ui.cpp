/*
 * Fills a toast in one call, setting the picture's sprite and handing the text to its label.
 */
#include "ui/toasts/collectable_unlocked_alert_toast_ui.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"

namespace rm {

void CollectableUnlockedAlertToastUI::Initialize(const Sprite* icon, std::string text) {
    iconImage->sprite = icon;
    descriptionText->SetText(std::move(text));
}

}  // namespace rm
