/*
 * Assembles the panel shown over the day screen: a progress bar at the top, the roll and battle
 * buttons at the bottom, a glow behind the battle button, and the fight's item bar. The parts are
 * wired into one BattleEventUI, which holds their pointers and receives the button clicks. The
 * panel, the glow, both buttons and the item bar start inactive. Creation order matters, since
 * later boxes draw over earlier ones.
 */
#include "content/gameplay/battle_panel.h"

#include <string>

#include "content/gameplay/battle_items_bar.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/constants.h"
#include "foundation/localization/string_localizer.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/icon_text_display.h"
#include "runui/battle_event_ui.h"
#include "runui/battle_items_activation_ui.h"

namespace rm {
namespace {

// The buttons' centres lie 500 apart, 250 to each side of the middle, so two faces 440 wide leave
// a gap of 60. A wider button needs a larger distance too.
constexpr Vec2 buttonSize{440, 190};
constexpr float buttonsBottom = 48;
constexpr float buttonsApart = 500;
constexpr float captionHeight = 92;
constexpr float captionTop = 18;
/// The caption keeps off the button's sides: a long one, such as a free roll's in Spanish, shrinks instead.
constexpr float captionSide = 36;
constexpr float chipHeight = 54;
constexpr float chipBottom = 38;
constexpr float chipIcon = 48;
constexpr float chipSpacing = 10;
constexpr float chipText = 36;
// Added to the button's whole width and height, so the glow reaches 80 beyond it on each side.
constexpr float glowGrowth = 160;
constexpr float sparkleSide = 90;
/// The sparkle sits on the roll button's upper right corner.
constexpr Vec2 sparkleOffset{-24, -20};
constexpr float chipOutline = 5;
constexpr Vec2 progressSize{620, 48};
constexpr float progressIcon = 84;
constexpr float progressInset = 8;
/// The log tab's anchored y, pinned to the top of the day screen: raised out of the open backpack's way, and sunk
/// below the screen's foot while the fight fills it.
constexpr float logTabDuringBag = 256;
constexpr float logTabDuringFight = -1600;

// Looks the key up once, while the panel is being built, and returns a copy. A caption made from
// it does not follow a later change of language by itself.
std::string SystemText(std::string_view key) {
    std::string text;
    StringLocalizer::GetLocalizedString(Constants::LOCALIZATION_TABLE_SYSTEM, key, nullptr, text);
    return text;
}

/// The chip of a cost or a difficulty in the button's lower half: an icon beside a text, centred.
GOModuleSceneObject& BuildOutcome(Builder button) {
    // As wide as the button, so that the centred row puts icon and text in the button's middle
    // whatever the text's length.
    const Builder chip = button.Box("outcome").Pin(Anchor::Bottom, {0, chipBottom}).Size({buttonSize.x, chipHeight});
    auto& row = chip.Add<RowLayout>();
    row.spacing = chipSpacing;
    row.childAlignment = Anchor::Center;
    auto& display = chip.Add<IconTextDisplay>();
    display.iconImage = &kit::Picture(chip.Box("icon").Size(Vec2(chipIcon)), "icons/coin");
    // The box starts with no width, and wrapping is off below, so the text stays on one line. The
    // display receives this rect along with the text.
    const Builder label = chip.Box("text").Size({0, chipHeight});
    Text& text = label.Add<Text>();
    // Lets a press on the text through to the button's face, which is the press target.
    text.raycastTarget = false;
    text.style.weight = FontWeight::Black;
    text.style.fontSize = chipText;
    text.style.wrap = false;
    text.style.vertical = VerticalAlignment::Middle;
    text.style.outlineWidth = chipOutline;
    text.style.outlineColor = kit::Palette::ink;
    display.descriptionText = &text;
    display.rectLayout = &label.Layout();
    return chip.Add<GOModuleSceneObject>("outcome");
}

/// A button of the merge phase: its face, caption and chip, as a template the panel fills by module.
ModularSceneObject& BuildButton(Builder box, const char* art, std::string caption) {
    // The modules are registered under the names "button" and "outcome"; the panel reaches the
    // parts through them, so a renamed or dropped module must be matched there. The CustomButton
    // is added to the box itself, which lets the caller fetch it from there to wire its clicks.
    auto& modular = box.Add<ModularSceneObject>();
    Image& face = kit::Backing(box, art);
    face.raycastTarget = true;
    auto& button = box.Add<CustomButton>();
    button.targetImage = &face;
    button.onClickAcceptAudioCue = &AudioCueSO::Named("ui_click");
    button.onClickDenyAudioCue = &AudioCueSO::Named("tab_locked");
    Text& label = kit::Title(
        box.Box("caption").Pin(Anchor::Top, {0, -captionTop}).Size({buttonSize.x - 2 * captionSide, captionHeight}),
        std::move(caption));
    button.mainText = &label;
    auto& buttonModule = box.Add<GOModuleCustomButton>("button");
    buttonModule.customButton = &button;
    modular.modules.emplace_back(&buttonModule);
    modular.modules.emplace_back(&BuildOutcome(box));
    return modular;
}

// The bar starts at the panel's hidden height with an empty fill, and the panel keeps its rect to
// move it and its fill image to show progress. The inset of 8 leaves a fill of 604 by 32 inside
// the 620 by 48 back.
void BuildProgress(Builder root, BattleEventUI& panel) {
    const Builder bar = root.Box("progress").Pin(Anchor::Top, {0, BattleEventUI::progressHiddenY}).Size(progressSize);
    kit::Backing(bar, "ui/bar_back");
    Image& fill = kit::Backing(bar.Box("fill").Stretch(Insets::All(progressInset)), "ui/bar_fill");
    fill.kind = Image::Kind::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.color = kit::Palette::red;
    fill.fillAmount = 0;
    kit::Picture(bar.Box("icon").Place(Anchor::Left, {-progressIcon / 4, 0}).Size(Vec2(progressIcon)), "icons/kills");
    panel.battleProgressRT = &bar.Layout();
    panel.battleProgressFillImage = &fill;
}

}  // namespace

BattleEventUI& BuildBattlePanel(Builder root) {
    const Builder panelBox = root.Box("battle_panel").Inactive().Stretch();
    auto& panel = panelBox.Add<BattleEventUI>();
    panel.bagTabAnchorPos = logTabDuringBag;
    panel.battleTabAnchorPos = logTabDuringFight;
    panel.rollButtonGreenSprite = &Sprite::Get("ui/button_green");
    panel.rollButtonGreySprite = &Sprite::Get("ui/button_grey");
    panel.rollButtonBlueSprite = &Sprite::Get("ui/button_blue");
    panel.itemContainerBagSprite = &Sprite::Get("props/rucksack");
    panel.itemContainerOpenAudioCue = &AudioCueSO::Named("chest_open");
    BuildProgress(panelBox, panel);

    // Made before the battle button so that it lies behind it. Lowering it by half the growth
    // keeps the two centred: its bottom is at 48 - 80 = -32 and its height is 350, so its middle
    // is at 143, the same as the button's at 48 + 95.
    const Builder glow = panelBox.Box("hard_glow")
                             .Inactive()
                             .Pin(Anchor::Bottom, {buttonsApart / 2, buttonsBottom - glowGrowth / 2})
                             .Size(buttonSize + Vec2(glowGrowth));
    Image& glowImage = kit::Backing(glow, "ui/glow");
    glowImage.color = kit::Palette::red;
    panel.battleButtonHardBattleGlow = glow;

    const Builder roll =
        panelBox.Box("roll").Inactive().Pin(Anchor::Bottom, {-buttonsApart / 2, buttonsBottom}).Size(buttonSize);
    ModularSceneObject& rollButton = BuildButton(roll, "ui/button_green", SystemText("sys_gameplay_merge_reroll"));
    const Builder sparkle = roll.Box("sparkle").Place(Anchor::TopRight, sparkleOffset).Size(Vec2(sparkleSide));
    kit::Picture(sparkle, "ui/sparkle");
    panel.rollButtonFX = sparkle;
    panel.rollButtonModular = &rollButton;
    // The button component exists only once BuildButton has run, so the wiring must follow it. A
    // refused roll has a handler of its own; the battle button below wires acceptance alone.
    roll.Get<CustomButton>().onClickAccept.Wire(&panel, &BattleEventUI::Roll);
    roll.Get<CustomButton>().onClickDeny.Wire(&panel, &BattleEventUI::RollDeny);

    const Builder battle =
        panelBox.Box("battle").Inactive().Pin(Anchor::Bottom, {buttonsApart / 2, buttonsBottom}).Size(buttonSize);
    panel.battleButtonModular = &BuildButton(battle, "ui/button_green", SystemText("sys_gameplay_battle_fight"));
    battle.Get<CustomButton>().onClickAccept.Wire(&panel, &BattleEventUI::CompleteMergePhase);

    // The item bar covers heights 40 to 220 and the buttons 48 to 238, so they share one band at
    // the bottom and are not meant to show together. Moving either one does not disturb the other
    // as long as they take turns.
    panel.battleItemsActivationUI = &BuildBattleItemsBar(panelBox);
    return panel;
}

}  // namespace rm
