#include "content/settings/language_pop_ups.h"

#include <algorithm>
#include <string>

#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "content/shared_assets.h"
#include "engine/canvas/layout_group.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/texts/localization.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/custom_button_presets.h"
#include "startup/language/language_selection_pop_up_screen.h"
#include "ui/settings/language_selection_confirm_pop_up_screen.h"

namespace rm {
namespace {

constexpr float panelWidth = 880;
/// As tall as the settings it opens over, so that it hides them whole rather than leaving their edges peeking out.
constexpr float shortestPanelHeight = 860;
/// The panel's height besides the buttons: its title and margins.
constexpr float panelFrameHeight = 250;
constexpr Vec2 localeButtonSize{640, 130};
constexpr float localeButtonSpacing = 28;
constexpr Vec2 answerButtonSize{350, 130};
constexpr float answerGap = 30;

/// The languages' panel fits a button for each. The question over it is as tall, so that the close button of the
/// panel behind does not show beside its own.
float PanelHeight() {
    const auto count = static_cast<float>(Localization::AvailableLocales().size());
    const float buttonsHeight = count * (localeButtonSize.y + localeButtonSpacing) - localeButtonSpacing;
    return std::max(shortestPanelHeight, panelFrameHeight + buttonsHeight);
}

/// The gold look that marks the language in use. The others keep the blue they are built with.
CustomButtonConfig& GoldPreset() {
    CustomButtonConfig& gold = Immortal<CustomButtonConfig>();
    gold.name = "current language";
    gold.buttonSprite = &Sprite::Get("ui/button_gold");
    return gold;
}

struct LanguagePopUps {
    Template confirm{"language confirm pop-up",
                     [](Builder root) { BuildLanguageSelectionConfirmPopUp(root, Assets().popUps); }};
    Template selection{"language pop-up",
                       [this](Builder root) { BuildLanguageSelectionPopUp(root, Assets().popUps, confirm); }};
};

}  // namespace

void BuildLanguageSelectionPopUp(Builder root, PopUpChannelSO& channel, const Template& confirm) {
    const std::vector<Locale>& locales = Localization::AvailableLocales();
    auto [screen, parts] = kit::ScreenPopUp<LanguageSelectionPopUpScreen>(root, channel, "sys_settings_language",
                                                                          {panelWidth, PanelHeight()});
    parts.frame.onClosed.Wire(&screen, &LanguageSelectionPopUpScreen::OnTouchBackground);
    screen.goldButtonConfig = &GoldPreset();
    screen.languageSelectionConfirmPopUpScreen = &confirm;

    const Builder list = parts.body.Box("languages").Stretch();
    auto& column = list.Add<ColumnLayout>();
    column.spacing = localeButtonSpacing;
    column.childAlignment = Anchor::Center;
    for (const Locale& locale : locales) {
        CustomButton& button =
            kit::ChoiceButton(list.Box(locale.code).Size(localeButtonSize), kit::Tone::Blue, locale.nativeName);
        button.onClickAccept.Wire(&screen, [&screen, code = locale.code] { screen.ConfirmChangeLocale(code); });
        screen.localeButtons.push_back({&button, locale.code});
    }
}

void BuildLanguageSelectionConfirmPopUp(Builder root, PopUpChannelSO& channel) {
    auto [screen, parts] = kit::ScreenPopUp<LanguageSelectionConfirmPopUpScreen>(
        root, channel, "sys_language_confirm_title", {panelWidth, PanelHeight()});
    parts.frame.onClosed.Wire(&screen, &LanguageSelectionConfirmPopUpScreen::OnTouchBackground);
    kit::Paragraph(parts.body.Box("text").Stretch({0, 0, 0, answerButtonSize.y + answerGap}),
                   kit::SystemText("sys_language_confirm_text"));
    const Builder row = kit::ButtonRow(parts.body, answerButtonSize.y);
    kit::Button(row.Box("cancel").Size(answerButtonSize), kit::Tone::Red, kit::SystemText("sys_language_cancel"))
        .onClick.Wire(&screen, &LanguageSelectionConfirmPopUpScreen::OnClickDeny);
    kit::Button(row.Box("change").Size(answerButtonSize), kit::Tone::Green, kit::SystemText("sys_language_change"))
        .onClick.Wire(&screen, &LanguageSelectionConfirmPopUpScreen::OnClickConfirm);
}

const Template& LanguageSelectionPopUp() {
    return Immortal<LanguagePopUps>().selection;
}

}  // namespace rm
