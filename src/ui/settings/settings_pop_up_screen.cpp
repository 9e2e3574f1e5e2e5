/*
 * Fills the settings pop-up from the current language, audio, player and version data at each
 * showing, and passes its switches on to the audio manager. Refresh runs before the base OnShow,
 * so the pop-up opens with its values already in place. References to widgets are tested before
 * use, so a layout may leave some of them unset.
 */
#include "ui/settings/settings_pop_up_screen.h"

#include "engine/device/device.h"
#include "engine/device/device_services.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/widgets/custom_toggle.h"
#include "profile/player_information.h"

namespace rm {
namespace {

std::string SelectedNativeName() {
    for (const Locale& locale : Localization::AvailableLocales()) {
        if (locale.code == Localization::SelectedLocale()) return locale.nativeName;
    }
    // No listed locale matches the selected code, so the code itself stands in for the name: "en"
    // would end up as "En" on the button.
    return Localization::SelectedLocale();
}

/// The first letter of a UTF-8 word in upper case, where it is a plain Latin one; the others stay as written.
void CapitaliseFirst(std::string& word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
}

}  // namespace

void SettingsPopUpScreen::OnShow(const std::any& parameter) {
    Refresh();
    PopUpScreen::OnShow(parameter);
}

std::string SettingsPopUpScreen::LanguageLabel(const std::string& nativeName) {
    // Without a space, find gives npos and substr keeps the whole name. "español (México)" is cut
    // to "español" and then becomes "Español".
    std::string label = nativeName.substr(0, nativeName.find(' '));
    CapitaliseFirst(label);
    return label;
}

void SettingsPopUpScreen::Refresh() {
    if (languageButton) languageButton->SetText(LanguageLabel(SelectedNativeName()));
    if (const auto audio = AudioManager::instance.Get()) {
        // The toggles mean "on", the audio manager answers "muted", hence the negation. No event
        // is dispatched, since showing the stored state is not a change made by the player.
        if (musicToggle) musicToggle->ToggleNoEventDispatch(!audio->IsMusicMuted());
        if (soundToggle) soundToggle->ToggleNoEventDispatch(!audio->IsSoundEffectsMuted());
    }
    if (playerIdText && PlayerInformation::IsInitialized()) playerIdText->SetText("ID: " + PlayerInformation::GetID());
    if (versionIdText) versionIdText->SetText("v" + Device::Get<DeviceServices>().Version());
}

void SettingsPopUpScreen::OpenURL(const std::string& url) const {
    Device::Get<DeviceServices>().OpenLink(url);
}

void SettingsPopUpScreen::MuteSoundEffects(bool mute) {
    if (AudioManager::instance) AudioManager::instance->MuteSoundEffects(mute, true);
}

void SettingsPopUpScreen::MuteMusic(bool mute) {
    if (AudioManager::instance) AudioManager::instance->MuteMusic(mute, true);
}

}  // namespace rm
