#include "content/gameplay/soft_currency_counter.h"

#include "content/gameplay/hud_content.h"
#include "content/gameplay/run_variables.h"
#include "content/kit/currency_chip.h"
#include "content/kit/kit.h"
#include "engine/scene/rect_layout.h"
#include "runui/hud/in_game_soft_currency_ui.h"

namespace rm {

namespace {
constexpr Vec2 chipSize{240, 76};
/// The chip slides in to keep the heads-up display's margin from the right edge, and out until its outline and
/// shadow are past the edge too.
constexpr float shownMargin = 32;
constexpr float hiddenClearance = 24;
constexpr float shownX = -(chipSize.x / 2 + shownMargin);
constexpr float hiddenX = chipSize.x / 2 + hiddenClearance;
constexpr int flyersKept = 10;
}  // namespace

InGameSoftCurrencyUI& BuildSoftCurrencyCounter(Builder box, Builder flyers) {
    const Builder slider = box.Box("counter").Pin(Anchor::Right, {hiddenX, 0}).Pivot(Anchor::Center).Size(chipSize);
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
    counter.hiddenX = hiddenX;
    return counter;
}

}  // namespace rm
