/*
 * Takes a grant from rows on screen to credited balances. OnShow builds the rows and after a delay
 * StartSummary animates them; when that completes, OnSummaryDisplayed credits them and, after a
 * second delay, allows dismissal. CreditRows is also called on destruction, and the credited flag
 * lets only the first call through.
 */
#include "ui/popups/item_granted_summary_pop_up_screeen.h"

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/tween/sequence.h"
#include "foundation/modules/modular_scene_object.h"
#include "ui/rewards/reward_grant_summary.h"
#include "ui/rewards/roll_credit.h"
#include "ui/widgets/guide_pulse.h"

namespace rm {

void ItemGrantedSummaryPopUpScreeen::OnShow(const std::any& parameter) {
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) {
        infoParams = *given;
    } else {
        Log::Error("ItemGrantedSummaryPopUpScreeen.OnShow | Error: shown without its grant");
    }
    rollDisplays = RewardGrantSummary::BuildGrantResultRollDisplayList(infoParams.grantResult);
    if (guideText) guideText->Object().SetActive(false);
    PopUpScreen::OnShow(parameter);
    Sequence::Create(this).AppendInterval(animationDelaySeconds).AppendCallback([this] { StartSummary(); });
}

void ItemGrantedSummaryPopUpScreeen::OnTouchBackground() {
    if (canDismiss) PopUpScreen::OnTouchBackground();
}

void ItemGrantedSummaryPopUpScreeen::OnWillDestroy(Completion completion) {
    // After a finished summary this does nothing; before that it credits the rows without
    // animation, so an early close loses none of them.
    CreditRows(false);
    PopUpScreen::OnWillDestroy(std::move(completion));
}

void ItemGrantedSummaryPopUpScreeen::StartSummary() {
    summary->DOAnimatedDisplay(rollDisplays).OnComplete([this] { OnSummaryDisplayed(); });
}

void ItemGrantedSummaryPopUpScreeen::OnSummaryDisplayed() {
    CreditRows(true);
    Sequence::Create(this).AppendInterval(dismissDelaySeconds).AppendCallback([this] {
        canDismiss = true;
        if (guideText) GuidePulse::Start(guideText->Object());
    });
}

void ItemGrantedSummaryPopUpScreeen::CreditRows(bool animate) {
    if (credited) return;
    // Set before the work starts, so a second call cannot credit the rows again.
    credited = true;
    if (!animate) {
        for (const RollDisplay& row : rollDisplays) RollCredit::CreditWithoutAnimation(row);
        return;
    }
    summary->ForeachRollDisplayed([](const RollDisplay& row, ModularSceneObject& slot) {
        // The slot's current position is where the flight to the header starts.
        const Vec3 at = slot.Object().Position();
        RollCredit::Credit(row, {at.x, at.y}, headerVisibleSeconds);
    });
}

}  // namespace rm
