/*
 * Stores the chest configuration it is opened with, then shows the base pop-up.
 */
#include "ui/popups/drop_rate_pop_up_screen.h"

namespace rm {

void DropRatePopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    PopUpScreen::OnShow(parameter);
}

}  // namespace rm
