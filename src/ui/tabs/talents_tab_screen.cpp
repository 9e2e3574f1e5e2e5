#include "ui/tabs/talents_tab_screen.h"

namespace rm {

void TalentsTabScreen::OnEnteredTab(int index) {
    if (index == TabIndex()) OnEnterTab.Raise();
}

}  // namespace rm
