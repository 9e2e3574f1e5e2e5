/*
 * Builds the settings pop-up as a column of rows above a footer and binds the controls to the
 * pop-up's screen component. `Row` lays out the icon and name and returns an empty box, which
 * `Switch` or a button then fills. A tap on a switch goes from its button to the toggle, and the
 * toggle's on and off events call the screen's methods. The screen also gets pointers to the
 * toggles and texts made here.
 */
#include "content/gameplay/settings_pop_up.h"

#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/widgets/custom_toggle.h"
#include "ui/settings/settings_pop_up_screen.h"

namespace rm {
namespace {

constexpr Vec2 panelSize{880, 860};
constexpr float rowHeight = 150;
constexpr float iconSide = 100;
constexpr Vec2 switchSize{190, 110};
constexpr Vec2 chipSize{340, 110};
// Both the gap left under the rows and the height of the footer, so the two meet without
// overlapping; each of the footer's two lines gets half, 60.
constexpr float footerHeight = 120;

/// A cream row with the setting's icon and name on the left; the control goes in the answered box on the right.
Builder Row(Builder list, const char* name, std::string_view icon, const std::string& labelKey) {
    const Builder row = kit::Panel(list.Box(name).Size({0, rowHeight}), kit::PanelStyle::Cream);
    kit::Picture(row.Box("icon").Pin(Anchor::Left, {28, 0}).Size(Vec2(iconSide)), icon);
    // The left inset is 156: the icon starts at 28 and is 100 wide, which leaves another 28 before
    // the name.
    Text& label = kit::Paragraph(row.Box("label").Stretch({iconSide + 56, 0, 300, 0}), kit::SystemText(labelKey),
                                 kit::Surface::Cream);
    label.style.horizontal = HorizontalAlignment::Left;
    label.style.fontSize = kit::TextSize::label;
    return row.Box("control").Pin(Anchor::Right, {-28, 0});
}

CustomToggle& Switch(Builder box) {
    box.Size(switchSize);
    Image& face = kit::Picture(box, "ui/toggle_off");
    face.raycastTarget = true;
    auto& toggle = box.Add<CustomToggle>();
    toggle.onSprite = &Sprite::Get("ui/toggle_on");
    toggle.offSprite = &Sprite::Get("ui/toggle_off");
    toggle.targetImage = &face;
    // The switch takes no taps of its own: its button flips it.
    kit::Pressable(box, face).onClick.Wire(&toggle, [&toggle] { toggle.Toggle(); });
    return toggle;
}

}  // namespace

void BuildSettingsPopUp(Builder root, PopUpChannelSO& channel, const Template& languageSelection) {
    auto [screen, parts] = kit::ScreenPopUp<SettingsPopUpScreen>(root, channel, "sys_settings_title", panelSize);
    parts.frame.onClosed.Wire(&screen, &SettingsPopUpScreen::OnTouchBackground);

    const Builder list = parts.body.Box("rows").Stretch({0, 0, 0, footerHeight});
    auto& column = list.Add<ColumnLayout>();
    column.spacing = 24;
    column.controlChildWidth = true;

    CustomToggle& sound = Switch(Row(list, "sound", "icons/sound", "sys_settings_sound"));
    sound.OnToggleOn.Wire(&screen, &SettingsPopUpScreen::TurnOnSoundEffects);
    sound.OnToggleOff.Wire(&screen, &SettingsPopUpScreen::TurnOffSoundEffects);
    screen.soundToggle = &sound;
    CustomToggle& music = Switch(Row(list, "music", "icons/music", "sys_settings_music"));
    music.OnToggleOn.Wire(&screen, &SettingsPopUpScreen::TurnOnMusic);
    music.OnToggleOff.Wire(&screen, &SettingsPopUpScreen::TurnOffMusic);
    screen.musicToggle = &music;

    // The button names the language in use; the languages on offer are one tap further.
    const Builder language = Row(list, "language", "icons/language", "sys_settings_language").Size(chipSize);
    // The lambda outlives this call, so it holds a `Ref` and a pointer by value rather than the
    // reference parameters. The channel is tested at each tap; the template is not, so it has to
    // outlive the pop-up.
    const Ref<PopUpChannelSO> popUps = &channel;
    const Template* selection = &languageSelection;
    kit::Button(language, kit::Tone::Blue, "").onClick.Wire(&screen, [popUps, selection] {
        if (popUps) popUps->RequestPush(selection);
    });
    // The button is made with empty text, and this lookup relies on `kit::Button` naming its text
    // child "label". It starts from the control box because the row has a "label" of its own,
    // which holds the setting's name.
    screen.languageButton = &language.Object().FindChild("label")->Get<Text>();

    const Builder footer = parts.body.Box("footer").BottomBand(footerHeight);
    Text& id = kit::Paragraph(footer.Box("id").TopBand(footerHeight / 2), "");
    id.style.fontSize = kit::TextSize::small;
    screen.playerIdText = &id;
    Text& version = kit::Paragraph(footer.Box("version").BottomBand(footerHeight / 2), "");
    version.style.fontSize = kit::TextSize::small;
    version.color = kit::Palette::steel;
    screen.versionIdText = &version;
}

}  // namespace rm
