/*
 * Looks up the luck's localized name through the caller's cache, then sets the text and the frame.
 */
#include "runui/daylog/luck_display.h"

#include <algorithm>
#include <cctype>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"

namespace rm {

void LuckDisplay::Show(LuckType luck, NameCache& names) const {
    const std::string name(LuckName(luck));
    const std::string cacheKey = Localization::SelectedLocale() + "/" + name;
    const std::string* cached = names.Find(cacheKey);
    if (!cached) {
        // Table keys are lower case, so a name GoodOne would be looked up as sys_lucktype_goodone.
        std::string key = "sys_lucktype_" + name;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        cached = &names.Add(cacheKey, Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key));
    }
    fortuneText->SetText(*cached);
    const Sprite* frames[] = {luckBadOneSprite, luckGoodOneSprite, luckGoodTwoSprite, luckGoodThreeSprite};
    // The luck's number is the index, so the array must keep the enum's order.
    frameImage->SetSprite(frames[static_cast<int>(luck)]);
}

}  // namespace rm
