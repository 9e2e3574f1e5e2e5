#pragma once

#include <string>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class CustomToggle;
class Text;

/// The settings: sound effects and music on or off, kept in the preferences; the language; the player's id and the
/// game's version, for support; and links to the game's pages.
class SettingsPopUpScreen final : public PopUpScreen {
public:
    Ref<Text> playerIdText;
    Ref<Text> versionIdText;
    /// The label of the language button.
    Ref<Text> languageButton;
    Ref<CustomToggle> musicToggle;
    Ref<CustomToggle> soundToggle;

    void OnShow(const std::any& parameter) override;

    void TurnOnSoundEffects() { MuteSoundEffects(false); }
    void TurnOffSoundEffects() { MuteSoundEffects(true); }
    void TurnOnMusic() { MuteMusic(false); }
    void TurnOffMusic() { MuteMusic(true); }
    void OpenURL(const std::string& url) const;

    /// The selected language's name in itself, to its first space, with a capital: "English", "Español".
    static std::string LanguageLabel(const std::string& nativeName);

private:
    void Refresh();
    static void MuteSoundEffects(bool mute);
    static void MuteMusic(bool mute);
};

}  // namespace rm
