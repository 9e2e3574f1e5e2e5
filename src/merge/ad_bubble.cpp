#include "merge/ad_bubble.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"

namespace rm {

void AdBubble::Lock(const std::string& adQty, const Sprite* icon) {
    // Without an ad service's icon the badge keeps its own, rather than showing a blank.
    if (iconImage && icon) iconImage->sprite = icon;
    if (adQtyText) adQtyText->SetText(adQty);
    if (!Object().IsActiveSelf()) Object().SetActive(true);
}

void AdBubble::Unlock() {
    if (Object().IsActiveSelf()) Object().SetActive(false);
}

}  // namespace rm
