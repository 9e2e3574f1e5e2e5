/*
 * Registers the sprites that inline `<sprite=N>` tags draw, by walking a fixed table of index and
 * sprite name.
 */
#include "content/kit/inline_glyphs.h"

#include <array>
#include <utility>

#include "engine/text/inline_sprites.h"

namespace rm::kit {

void SetInlineGlyphs() {
    // The indices have gaps (9, then 11, then 15), so each is written beside its name. The 22 has
    // to match the rows: a larger size compiles, yet adds pairs of index 0 and a null name.
    constexpr std::array<std::pair<int, const char*>, 22> glyphs{{
        {0, "icons/ad"},
        {1, "icons/coin"},
        {2, "icons/gem"},
        {3, "icons/experience"},
        {4, "icons/ad_off"},
        {5, "icons/coin_off"},
        {6, "icons/gem_off"},
        {7, "icons/experience_off"},
        {8, "icons/lock"},
        {9, "icons/unlock"},
        {11, "icons/check"},
        {15, "icons/kills"},
        {22, "icons/clock"},
        {23, "icons/power"},
        {24, "icons/energy"},
        {26, "icons/speed"},
        {27, "icons/speed"},
        {32, "icons/no_ads"},
        {33, "icons/merchant_coin"},
        {34, "icons/key_wood"},
        {35, "icons/key_silver"},
        {36, "icons/key_gold"},
    }};
    for (const auto& [index, sprite] : glyphs) InlineSprites::Set(index, sprite);
}

}  // namespace rm::kit
