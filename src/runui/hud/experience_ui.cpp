/*
 * Keeps the experience bar and level label in step with two observed values, subscribing on
 * creation. New experience sets the fill and flashes the bar; a new level fills it and starts the
 * level-up animator, which `LevelUpAnimationEnded` switches off again.
 */
#include "runui/hud/experience_ui.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "run/experience/experience_config.h"

namespace rm {

void ExperienceUI::OnCreated() {
    currentExperienceVariable->onValueChanged.Add(this, &ExperienceUI::OnExperienceChanged);
    currentLevelVariable->onValueChanged.Add(this, &ExperienceUI::OnLevelChanged);
}

void ExperienceUI::OnDestroyed() {
    // Either value may have gone first.
    if (currentExperienceVariable) currentExperienceVariable->onValueChanged.Remove(this);
    if (currentLevelVariable) currentLevelVariable->onValueChanged.Remove(this);
}

void ExperienceUI::SetFill(float amount) const {
    // Both images take the same fill, so the flash covers just the filled part of the bar.
    fillbar->fillAmount = amount;
    fillbarBlink->fillAmount = amount;
}

void ExperienceUI::OnExperienceChanged(float experience) const {
    // The share is measured against the current level's requirement: 30 experience where 120 are
    // required fills a quarter of the bar.
    const int required = experienceConfig->GetExperienceAtLevel(currentLevelVariable->Value());
    SetFill(experience / static_cast<float>(required));
    // Ends a flash still running before the next begins. The colour is reset only afterwards,
    // since completing the old fade leaves its own final alpha on the image.
    Tweens::Complete(fillbarBlink);
    fillbarBlink->color = Color::White();
    Tween::Fade(*fillbarBlink, 0, flashSeconds).SetEase(Ease::Flash);
}

void ExperienceUI::OnLevelChanged(int level) const {
    // Full until the next experience arrives.
    SetFill(1);
    levelText->SetText(std::to_string(level));
    if (levelUpAnimator) levelUpAnimator->SetEnabled(true);
}

void ExperienceUI::LevelUpAnimationEnded() const {
    // The animator is optional, as in `OnLevelChanged`, which enables it again at the next level.
    if (!levelUpAnimator) return;
    levelUpAnimator->SetEnabled(false);
    levelUpAnimator->Rebind();
}

}  // namespace rm
