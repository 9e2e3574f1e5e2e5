#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "run/outcomes/luck_type.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// How an entry shows an expedition's luck: its name and the frame of its grade. Each view class keeps its own
/// cache of the names it has looked up.
struct LuckDisplay {
    /// Luck names by locale and grade, so that a change of language is not shown the old names.
    using NameCache = OrderedMap<std::string, std::string>;

    Ref<Text> fortuneText;
    Ref<Image> frameImage;
    const Sprite* luckBadOneSprite = nullptr;
    const Sprite* luckGoodOneSprite = nullptr;
    const Sprite* luckGoodTwoSprite = nullptr;
    const Sprite* luckGoodThreeSprite = nullptr;

    /// Throws a logic error for a grade outside BadOne to GoodThree.
    void Show(LuckType luck, NameCache& names) const;
};

}  // namespace rm
