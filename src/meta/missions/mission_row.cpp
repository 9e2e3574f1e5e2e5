/*
 * Implements the setters shared by both kinds of row, each returning the concrete row through a
 * static cast so that calls chain. The definitions live here and not in the header, so the two
 * instantiations at the end supply them to the rest of the program.
 */
#include "meta/missions/mission_row.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "foundation/number_abbreviation_formatter.h"
#include "foundation/widgets/custom_button.h"
#include "meta/missions/mission_achievement_item_ui.h"
#include "meta/missions/mission_item_ui.h"

namespace rm {

template <class Row>
Row& MissionRow<Row>::SetDescription(const std::string& text) {
    descriptionText->SetText(text);
    return Self();
}

template <class Row>
Row& MissionRow<Row>::SetProgressAndGoal(int progress, int goal) {
    // A progress of 12 towards 150 fills the bar to 0.08; one of 200 stops at 1, though the text
    // still gives the real progress.
    progressText->SetText(NumberAbbreviationFormatter::Format(progress) + " / " +
                          NumberAbbreviationFormatter::Format(goal));
    // A goal of nothing is reached at once.
    barFillImage->fillAmount =
        goal > 0 ? std::clamp(static_cast<float>(progress) / static_cast<float>(goal), 0.0f, 1.0f) : 1.0f;
    return Self();
}

template <class Row>
Row& MissionRow<Row>::SetIcon(const Sprite* icon) {
    if (icon) iconImage->sprite = icon;
    return Self();
}

template <class Row>
Row& MissionRow<Row>::ShowClaimButton(bool show) {
    claimButton->Object().SetActive(show);
    return Self();
}

template <class Row>
Row& MissionRow<Row>::ResetState() {
    // Undoes the hidden icon and the overlay that Claim leaves, but not the hidden button, which
    // takes a call to ShowClaimButton.
    iconImage->Object().SetActive(true);
    collectedOverlay->SetActive(false);
    return Self();
}

template <class Row>
Row& MissionRow<Row>::AddClaimListener(std::function<void()> action) {
    claimButton->onClickAccept.RemoveAll();
    claimButton->onClickAccept.Add(this, std::move(action));
    return Self();
}

template <class Row>
void MissionRow<Row>::Claim(bool disableIcon) {
    ShowClaimButton(false);
    if (disableIcon) iconImage->Object().SetActive(false);
    collectedOverlay->SetActive(true);
}

// Another kind of row needs its own line here, or its calls do not link.
template class MissionRow<MissionItemUI>;
template class MissionRow<MissionAchievementItemUI>;

}  // namespace rm
