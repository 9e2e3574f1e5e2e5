/*
 * Passes one mail row's content straight to its widgets; the setters do not depend on each other,
 * so their order is free.
 */
#include "ui/mailbox/item_mail_ui.h"

#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "foundation/widgets/custom_button.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_component.h"

namespace rm {

void ItemMailUI::SetTitle(const std::string& title) {
    titleText->SetText(title);
}

void ItemMailUI::SetTime(const std::string& time) {
    timeText->SetText(time);
}

void ItemMailUI::SetIconTypeSprite(const Sprite* sprite) {
    iconImageType->sprite = sprite;
}

void ItemMailUI::SetAsRead() {
    // No method of the row lifts the veil again, so this goes one way.
    readOverlay->SetActive(true);
}

void ItemMailUI::InitializeAlertBubble(std::shared_ptr<AlertBubble> bubble) {
    alertBubbleComponent->SetAlertBubble(std::move(bubble));
}

void ItemMailUI::AddListener(std::function<void()> action) {
    // Cleared first, or a second call would leave both actions running on one tap.
    customButton->onClickAccept.RemoveAll();
    customButton->onClickAccept.Add(this, std::move(action));
}

}  // namespace rm
