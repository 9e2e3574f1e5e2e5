#pragma once

namespace rm::kit {

/// Fills the table behind `<sprite=N>` in texts with the game's glyphs: 0-3 ad, coin, gem, experience; 4-7 the same
/// greyed out; 8 locked, 9 unlocked, 11 check, 15 kills, 22 clock, 23 combat power, 24 energy, 26 and 27 speed-up,
/// 32 the no-ads card, 33 the merchant's coin, 34 to 36 the wooden, silver and gold chests' keys. The game's texts are
/// written against these numbers.
void SetInlineGlyphs();

}  // namespace rm::kit
