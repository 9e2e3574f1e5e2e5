/*
 * Writes a level number through the localized wrapper and, on request, adds a punch and a sound.
 */
#include "foundation/widgets/level_text.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localization/level_number_wrapper_localization.h"

namespace rm {

void LevelText::SetLevel(int level, bool animate) {
    UpdateLevelText(std::to_string(level));
    if (!animate) return;
    Tween::PunchScale(levelText->Object(), Vec3(1), punchSeconds, punchVibrato, 1);
    // The manager and the cue are both optional; without either the label still punches, silently.
    if (AudioManager::instance && levelTextPunchAudio) AudioManager::instance->PlayOneShot(levelTextPunchAudio);
}

// Takes text, so a caller can wrap something other than a plain number.
void LevelText::UpdateLevelText(const std::string& level) {
    levelText->SetText(LevelNumberWrapperLocalization::Localize(level));
}

void LevelText::SetTextColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    levelText->color = Color::Bytes(r, g, b, a);
}

}  // namespace rm
