#include "merge/ad_bubble.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"

namespace rm {

void AdBubble::Lock(const std::string& adQty, const Sprite* icon) {
    if (iconImage) iconImage->sprite = icon;
    if (adQtyText) adQtyText->SetText(adQty);
    if (!Object().IsActiveSelf()) Object().SetActive(true);
}

void AdBubble::Unlock() {
    if (Object().IsActiveSelf()) Object().SetActive(false);
}

}  // namespace rm
