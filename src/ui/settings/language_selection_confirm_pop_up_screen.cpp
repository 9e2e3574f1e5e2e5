#include "ui/settings/language_selection_confirm_pop_up_screen.h"

namespace rm {

void LanguageSelectionConfirmPopUpScreen::OnShow(const std::any& parameter) {
    const auto* given = std::any_cast<InfoParams>(&parameter);
    infoParams = given ? *given : InfoParams{};
    PopUpScreen::OnShow(parameter);
}

void LanguageSelectionConfirmPopUpScreen::Answer(bool confirmed) const {
    // Kept apart first: the answer may close this pop-up, and a confirmed one restarts the game.
    const std::function<void(bool)> result = infoParams.OnResult;
    if (result) result(confirmed);
}

}  // namespace rm
