/*
 * Builds the run's coin counter on a chip, and a pool for the coins that fly to it. The two boxes
 * are separate, so the flyers can be drawn on another layer than the counter.
 */
#include "content/gameplay/run_coin_counter.h"

#include "content/gameplay/hud_content.h"
#include "content/gameplay/run_variables.h"
#include "content/kit/currency_chip.h"
#include "content/kit/kit.h"
#include "engine/scene/rect_layout.h"
#include "foundation/audio/audio_cue_so.h"
#include "runui/hud/in_game_currency_ui.h"

namespace rm {

namespace {
constexpr int flyersKept = 12;
}  // namespace

InGameCurrencyUI& BuildRunCoinCounter(Builder box, Builder flyers) {
    kit::CurrencyChip& chip = kit::Chip(box, "icons/coin", 0);
    auto& pool = flyers.Box("run_coins").Stretch().Add<ObjectPoolHeaderCurrency>();
    pool.itemTemplate = &Hud().coinFlyer;
    pool.maxPoolSize = flyersKept;
    // Pool and counter meet through this channel: the counter is given the same one below.
    pool.channel = &Hud().runCoinFlyers;

    auto& counter = box.Add<InGameCurrencyUI>();
    counter.collected = &RunValues().inGameCurrency;
    // The flyers' target. The result of the search is used unchecked, so the chip must have a
    // child named "icon".
    counter.target = &chip.Object().FindChild("icon")->Get<RectLayout>();
    counter.flight.label = chip.label;
    counter.flight.arrivalAudio = &AudioCueSO::Named("header_coin_land");
    counter.flight.poolChannel = pool.channel;
    return counter;
}

}  // namespace rm
