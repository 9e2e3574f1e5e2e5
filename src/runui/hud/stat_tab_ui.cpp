/*
 * Keeps a label in step with one stat. The stat's change event restarts a counting handler, and
 * the handler's ticks and its completion repaint the text from the handler's running value, not
 * from the stat.
 */
#include "runui/hud/stat_tab_ui.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "foundation/number_abbreviation_formatter.h"
#include "stats/stat.h"
#include "stats/stat_container_so.h"

namespace rm {

void StatTabUI::OnStarted() {
    stat = &statContainer->GetStatByType(statType);
    stat->onCurrentValueModified.Add(this, &StatTabUI::OnStatChanged);
    incrementalValueHandler.SetTickIntervalPercent(tickPercent);
    incrementalValueHandler.OnAddValueTickUpdate.Add(this, &StatTabUI::Paint);
    incrementalValueHandler.OnAddValueComplete.Add(this, &StatTabUI::Paint);
    incrementalValueHandler.Initialize(stat->CurrentValue());
    Paint();
}

void StatTabUI::OnDestroyed() {
    if (stat) stat->onCurrentValueModified.Remove(this);
}

void StatTabUI::OnStatChanged(float previous, float current) {
    SceneObject& label = statText->Object();
    // Ends a punch still running and returns to scale 1, so that quick changes don't punch from an
    // already swollen label.
    Tweens::Complete(label);
    label.SetLocalScale(1);
    Tween::PunchScale(label, Vec3(punch), punchSeconds, 0, 0);
    // A change from 100 to 130 restarts at 100 and adds 30; a drop adds a negative amount.
    incrementalValueHandler.SetValue(previous, false);
    incrementalValueHandler.AddValueTweening(current - previous, countSeconds, false);
}

void StatTabUI::Paint() const {
    statText->SetText(NumberAbbreviationFormatter::Format(incrementalValueHandler.CurrentValue()));
}

}  // namespace rm
