#include "runui/daylog/luck_display.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"

namespace rm {

std::string LuckName(LuckType luck) {
    switch (luck) {
        case LuckType::BadOne: return "BadOne";
        case LuckType::GoodOne: return "GoodOne";
        case LuckType::GoodTwo: return "GoodTwo";
        case LuckType::GoodThree: return "GoodThree";
    }
    throw std::logic_error(fmt::format("No luck of the grade {}", static_cast<int>(luck)));
}

void LuckDisplay::Show(LuckType luck, NameCache& names) const {
    const std::string name = LuckName(luck);
    const std::string cacheKey = Localization::SelectedLocale() + "/" + name;
    const std::string* cached = names.Find(cacheKey);
    if (!cached) {
        std::string key = "sys_lucktype_" + name;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        cached = &names.Add(cacheKey, Localization::Get("System", key));
    }
    fortuneText->SetText(*cached);
    const Sprite* frames[] = {luckBadOneSprite, luckGoodOneSprite, luckGoodTwoSprite, luckGoodThreeSprite};
    frameImage->SetSprite(frames[static_cast<int>(luck)]);
}

}  // namespace rm
