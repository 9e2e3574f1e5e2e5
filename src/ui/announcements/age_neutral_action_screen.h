#pragma once

#include <string>

#include "engine/core/event.h"
#include "ui/actions/action_screen.h"

namespace rm {

class CustomButton;
class CustomButtonConfig;
class Slider;
class Text;
class ToastChannelSO;

/// Asks the player's age on a slider. Continue says why it waits until the slider has moved once, then takes the
/// green look and reports the age. A tap beside the controls does nothing.
class AgeNeutralActionScreen final : public ActionScreen {
public:
    static constexpr int highestAge = 99;

    static inline Event<int> OnContinue;

    Ref<Slider> slider;
    Ref<Text> ageText;
    Ref<CustomButton> continueButton;
    Ref<CustomButtonConfig> greenCustomConfig;
    Ref<ToastChannelSO> toastChannel;

    bool SelectedAge() const { return selectedAge; }

    void OnTouchBackground() override {}
    /// The slider moved.
    void OnChangedValue();
    void ContinueConfirm();
    void ContinueDeny();
    void OpenURL(const std::string& url);

private:
    int Age() const;

    bool selectedAge = false;
};

}  // namespace rm
