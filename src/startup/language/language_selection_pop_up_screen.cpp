/*
 * Marks the current language's button, then takes a choice through a confirmation pop-up before
 * changing anything. The chosen locale waits in `localeToChangeTo` until `OnResult` either drops
 * it or passes it to `ChangeLocale`, which selects it, saves and restarts the game.
 */
#include "startup/language/language_selection_pop_up_screen.h"

#include "engine/core/log.h"
#include "engine/texts/localization.h"
#include "foundation/widgets/custom_button.h"
#include "startup/reload_app.h"
#include "startup/save_manager.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/settings/language_selection_confirm_pop_up_screen.h"

namespace rm {

void LanguageSelectionPopUpScreen::OnShow(const std::any& parameter) {
    for (const LocaleButton& entry : localeButtons) {
        if (entry.locale != Localization::SelectedLocale()) continue;
        if (entry.button) entry.button->ChangeConfigPreset(goldButtonConfig);
        break;
    }
    PopUpScreen::OnShow(parameter);
}

void LanguageSelectionPopUpScreen::ConfirmChangeLocale(const std::string& locale) {
    // Choosing the language already in use needs no confirmation and no restart.
    if (locale == Localization::SelectedLocale()) return;
    localeToChangeTo = locale;
    if (!popUpChannelSO || !languageSelectionConfirmPopUpScreen) return;
    // The answer comes later, when this screen may be gone, so the callback holds a reference and
    // tests it before use.
    const Ref<LanguageSelectionPopUpScreen> self = this;
    popUpChannelSO->RequestPush(languageSelectionConfirmPopUpScreen,
                                LanguageSelectionConfirmPopUpScreen::InfoParams{[self](bool confirmed) {
                                    if (self) self->OnResult(confirmed);
                                }});
}

void LanguageSelectionPopUpScreen::OnResult(bool confirmed) {
    if (!confirmed) {
        // Forgotten on refusal, so that a later stray confirmation cannot apply the old choice.
        localeToChangeTo.reset();
        if (popUpChannelSO) popUpChannelSO->RequestPop();
        return;
    }
    // A confirmation reached by some other way than a choice here has nothing to change to.
    if (!localeToChangeTo) return;
    ChangeLocale(*localeToChangeTo);
}

void LanguageSelectionPopUpScreen::ChangeLocale(const std::string& locale) {
    Localization::SelectLocale(locale);
    if (SaveManager::Instance) {
        SaveManager::Instance->ForceSave();
    } else {
        Log::Error("No auto-saver to save before the change of language");
    }
    // The restart goes ahead even when there was no auto-saver to save with.
    StartRoutine(ReloadApp::Execute());
}

}  // namespace rm
