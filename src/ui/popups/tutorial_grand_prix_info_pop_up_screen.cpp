/*
 * Remembers which queue entry opened the page and reports that entry complete after the base close
 * has run.
 */
#include "ui/popups/tutorial_grand_prix_info_pop_up_screen.h"

#include "foundation/sequential_action_executor.h"

namespace rm {

void TutorialGrandPrixInfoPopUpScreen::OnShow(const std::any& parameter) {
    // The pointer form of any_cast gives null for a missing or different type instead of throwing;
    // the page then counts as not queued.
    const auto* given = std::any_cast<InfoParams>(&parameter);
    infoParams = given ? *given : InfoParams{};
    PopUpScreen::OnShow(parameter);
}

void TutorialGrandPrixInfoPopUpScreen::OnWillDestroy(Completion completion) {
    PopUpScreen::OnWillDestroy(std::move(completion));
    if (!infoParams.manualCompletionID.empty()) SequentialActionExecutor::ManualComplete(infoParams.manualCompletionID);
}

}  // namespace rm
