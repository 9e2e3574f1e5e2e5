#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class CustomButton;
class CustomButtonConfig;
class Template;

/// The languages on offer, one button each, the current one in gold. Choosing another asks first in the confirmation
/// pop-up; a confirmed change selects the language, saves and restarts the game softly, so that every screen is built
/// again in it. This pop-up stays open until then, or until it is closed.
class LanguageSelectionPopUpScreen final : public PopUpScreen {
public:
    struct LocaleButton {
        Ref<CustomButton> button;
        /// The code of its language, as the localization offers it: "en", "es", "pt-BR".
        std::string locale;
    };

    /// In display order; each button's click calls `ConfirmChangeLocale` with its own locale.
    std::vector<LocaleButton> localeButtons;
    Ref<CustomButtonConfig> goldButtonConfig;
    const Template* languageSelectionConfirmPopUpScreen = nullptr;
    /// The language waiting for the player's confirmation.
    std::optional<std::string> localeToChangeTo;

    void OnShow(const std::any& parameter) override;
    void ConfirmChangeLocale(const std::string& locale);
    /// The confirmation's answer.
    void OnResult(bool confirmed);
    void ChangeLocale(const std::string& locale);
};

}  // namespace rm
