/*
 * Plays the warning banner by filling in its text and tape, then switching on its canvas and
 * restarting its animator. The end call switches both off again, and the next warning switches
 * them back on.
 */
#include "runui/hud/warning_ui.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/text/text.h"
#include "foundation/channels/game_event.h"
#include "foundation/localization/string_localizer.h"
#include "run/events/battle_enemy_warning_so.h"

namespace rm {

void WarningUI::OnCreated() {
    instance = this;
    // The restart in PlayAnimation relies on this: switching the animator off must drop its place
    // in the clip.
    warningAnimator->keepStateOnDisable = false;
}

void WarningUI::PlayAnimation(const Ref<BattleEnemyWarningSO>& warning) const {
    if (!warning) return;
    std::string message;
    StringLocalizer::GetLocalizedString(warning->message.table, warning->message.key, nullptr, message);
    warningDescriptionText->SetText(std::move(message));
    const bool boss = warning->difficulty == BattleDifficultySO::Type::Boss;
    // Set both ways, so that a boss's tape doesn't stay for the next ordinary wave.
    for (const Ref<SceneObject>& tape : yellowTapeRolls) tape->SetActive(boss);
    canvas->SetEnabled(true);
    // Off and on again, so that a banner still running starts from its beginning.
    warningAnimator->SetEnabled(false);
    warningAnimator->SetEnabled(true);
}

void WarningUI::EventInvoker(const Ref<GameEvent>& event) {
    if (event) event->Raise();
}

void WarningUI::EndAnimation() const {
    canvas->SetEnabled(false);
    warningAnimator->SetEnabled(false);
}

}  // namespace rm
