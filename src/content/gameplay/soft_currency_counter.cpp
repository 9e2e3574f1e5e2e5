#include "content/gameplay/soft_currency_counter.h"

#include "content/gameplay/hud_content.h"
#include "content/gameplay/run_variables.h"
#include "content/kit/currency_chip.h"
#include "content/kit/kit.h"
#include "engine/scene/rect_layout.h"
#include "runui/hud/in_game_soft_currency_ui.h"

namespace rm {

namespace {
constexpr float shownX = -120;
constexpr Vec2 chipSize{-2 * shownX, 76};
constexpr int flyersKept = 10;
}  // namespace

InGameSoftCurrencyUI& BuildSoftCurrencyCounter(Builder box, Builder flyers) {
    const Builder slider = box.Box("counter").Pin(Anchor::Right, {-shownX, 0}).Pivot(Anchor::Center).Size(chipSize);
    kit::CurrencyChip& chip = kit::Chip(slider, "icons/coins_small", 0);
    auto& pool = flyers.Box("soft_coins").Stretch().Add<ObjectPoolHeaderCurrency>();
    pool.itemTemplate = &Hud().coinFlyer;
    pool.maxPoolSize = flyersKept;
    pool.channel = &Hud().softCurrencyFlyers;

    auto& counter = slider.Add<InGameSoftCurrencyUI>();
    counter.rectTransform = &slider.Get<RectLayout>();
    counter.collectedText = chip.label;
    counter.collected = &RunValues().softCurrency;
    counter.poolChannel = pool.channel;
    counter.shownX = shownX;
    counter.hiddenX = -shownX;
    return counter;
}

}  // namespace rm
