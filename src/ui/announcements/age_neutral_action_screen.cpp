/*
 * Turns the slider position into a whole age, shown as text while the slider moves and raised as
 * an event on confirmation. The first move also unlocks the continue button.
 */
#include "ui/announcements/age_neutral_action_screen.h"

#include <cmath>

#include "engine/canvas/slider.h"
#include "engine/device/device.h"
#include "engine/device/device_services.h"
#include "engine/text/text.h"
#include "foundation/widgets/custom_button.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

void AgeNeutralActionScreen::OnChangedValue() {
    // Only the first move changes the button; later ones just refresh the text.
    if (!selectedAge) {
        selectedAge = true;
        continueButton->ChangeConfigPreset(greenCustomConfig);
        continueButton->SetDenyClick(false);
        continueButton->Object().SetActive(true);
    }
    const int age = Age();
    // A slider at 42.7 shows "42", and 99 shows "99+", while ContinueConfirm reports the plain
    // number 99.
    ageText->SetText(age == highestAge ? std::to_string(highestAge) + "+" : std::to_string(age));
}

void AgeNeutralActionScreen::ContinueConfirm() {
    OnContinue.Raise(Age());
}

void AgeNeutralActionScreen::ContinueDeny() {
    if (toastChannel) toastChannel->RequestPushStringByKey("sys_toast_selectage");
}

void AgeNeutralActionScreen::OpenURL(const std::string& url) {
    Device::Get<DeviceServices>().OpenLink(url);
}

int AgeNeutralActionScreen::Age() const {
    return static_cast<int>(std::floor(slider->Value()));
}

}  // namespace rm
