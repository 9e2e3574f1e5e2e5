/*
 * Builds the two pop-ups that show a single piece of equipment, one for a worn piece and one for a
 * piece in the pack. Both go through BuildItemPart, which lays out the card, the stat and the
 * grades and stores the widgets in the fields of their shared base, SlotInfoPopUpScreen. The
 * equipped pop-up then adds the level-up price, the shine and its buttons; the unequipped one adds
 * a single equip button. Texts and pictures are mostly placeholders for the screen to fill.
 * Vertical positions are fixed constants, so the sections must be kept from overlapping by hand.
 */
#include "content/main_menu/slot_info_pop_ups.h"

#include <array>
#include <string>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "content/tutorials/tutorial_targets.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/icon_text_display.h"
#include "items/item_grades_display_ui.h"
#include "ui/equipment/slot_info_equipped_pop_up_screen.h"
#include "ui/equipment/slot_info_unequipped_pop_up_screen.h"

namespace rm {
namespace {

constexpr float panelWidth = 940;
constexpr float equippedPanelHeight = 1420;
// Shorter by 120, since this pop-up has no cost row.
constexpr float unequippedPanelHeight = 1300;
// 844, shared by the card, the stat, the grades and the cost so that their edges line up.
constexpr float bodyWidth = panelWidth - 96;

constexpr float cardHeight = 340;
constexpr float haloSide = 290;
constexpr float haloLeft = 26;
// Centred in the halo of 290, the widget leaves a rim of 27 showing on each side.
constexpr float itemSide = 236;
// The halo ends at 26 + 290 = 316, so the text starts 28 to its right, and at 470 wide it ends 30
// short of the card's edge.
constexpr float cardTextLeft = 344;
constexpr float cardTextWidth = 470;
constexpr float tagSide = 64;
constexpr Vec2 levelPillSize{250, 84};
constexpr float raysSide = 470;
constexpr Vec2 ribbonSize{600, 112};
/// The ribbon's middle, below the panel's top: level with the title's.
constexpr float ribbonTop = kit::popUpTitleTop + kit::popUpTitleHeight / 2;
constexpr Vec2 shineSize{120, 330};
/// The tier's frame stands behind the piece as a soft halo, so that the widget's own frame stays the sharp one.
constexpr float haloAlpha = 0.55f;
constexpr float raysAlpha = 0.8f;

// Measured down from the top of the body, as are gradesTop and costTop. The card ends at 340, the
// stat spans 360 to 490, the grades start at 510 and their last plate ends at 868, and the cost
// starts at 900. A section that grows needs those below it moved.
constexpr float statTop = 360;
constexpr float statHeight = 130;
constexpr float statIconSide = 92;
constexpr float gradesTop = 510;
constexpr float gradesHeadingHeight = 60;
constexpr float gradeRowHeight = 88;
// The distance from one plate's top to the next: 88 of plate and 12 of space.
constexpr float gradeRowPitch = 100;
constexpr std::size_t gradeRows = 3;
constexpr float costTop = 900;
constexpr float costHeight = 96;
constexpr float costIconSide = 84;

constexpr Vec2 buttonSize{360, 140};

constexpr Color gradeReachedFrame = kit::Palette::panelShade;
constexpr Color gradeAheadFrame = Color::Hex(0x221c35).WithAlpha(0.5f);

// A heavy one-line text that shrinks to fit. `size` is both the starting size and the limit, and
// wrapping is off, so a long name gets smaller, down to the kit's small size, before it runs out
// of room.
Text& Caption(Builder box, std::string text, float size, HorizontalAlignment horizontal, kit::Surface on) {
    Text& caption = kit::Paragraph(box, std::move(text), on);
    caption.style.weight = FontWeight::Black;
    caption.style.fontSize = size;
    caption.style.horizontal = horizontal;
    caption.style.autoSize = true;
    caption.style.minSize = kit::TextSize::small;
    caption.style.maxSize = size;
    caption.style.wrap = false;
    return caption;
}

/// The piece on its cream card: halo and widget on the left, name, tier and level on the right.
Builder BuildCard(Builder body, SlotInfoPopUpScreen& screen) {
    const Builder card =
        kit::Panel(body.Box("card").Pin(Anchor::Top).Size({bodyWidth, cardHeight}), kit::PanelStyle::Cream);
    // The frame and the widget are both children of the halo box, and the frame is made first so
    // that it lies behind.
    const Builder halo = card.Box("halo").Pin(Anchor::Left, {haloLeft, 0}).Size(Vec2(haloSide));
    Image& frame = kit::Picture(halo.Box("frame").Stretch(), "ui/item_frame_t1");
    frame.color = Color::White().WithAlpha(haloAlpha);
    screen.frameImage = &frame;
    ModularSceneObject& item = kit::ItemSlotWidget(halo.Box("item").Place(Anchor::Center).Size(Vec2(itemSide)));
    // The piece is only looked at here: taps go through its frame.
    item.Object().Get<Image>().raycastTarget = false;
    screen.itemSlotNonStackableFull = &item;

    // The three lines on the right stack inside the card's 340: the name from 34 to 114, the tier
    // from 128 to 192, the level from 220 to 304.
    screen.itemNameText = &Caption(card.Box("name").Pin(Anchor::TopLeft, {cardTextLeft, -34}).Size({cardTextWidth, 80}),
                                   "", kit::TextSize::label, HorizontalAlignment::Left, kit::Surface::Cream);
    const Builder tag = card.Box("tier").Pin(Anchor::TopLeft, {cardTextLeft, -128}).Size({cardTextWidth, tagSide});
    screen.tagTierImage = &kit::Picture(tag.Box("badge").Pin(Anchor::Left).Size(Vec2(tagSide)), "ui/tier_tag_t1");
    // The left inset is the badge's width plus 16, so the tier's name starts beside the badge.
    screen.tagTierText = &Caption(tag.Box("name").Stretch({tagSide + 16, 0, 0, 0}), "", kit::TextSize::body,
                                  HorizontalAlignment::Left, kit::Surface::Cream);
    const Builder level =
        card.Box("level").Pin(Anchor::TopLeft, {cardTextLeft, -220}).Size({cardTextWidth, levelPillSize.y});
    Caption(level.Box("caption").Pin(Anchor::Left).Size({180, levelPillSize.y}), kit::SystemText("sys_slotinfo_level"),
            kit::TextSize::body, HorizontalAlignment::Left, kit::Surface::Cream);
    const Builder pill = level.Box("pill").Pin(Anchor::Left, {190, 0}).Size(levelPillSize);
    kit::Backing(pill, "ui/pill");
    screen.levelText = &Caption(pill.Box("text").Stretch({16, 0, 16, 0}), "", kit::TextSize::label,
                                HorizontalAlignment::Center, kit::Surface::Picture);
    return card;
}

/// The core stat in a sunken well: its icon and name on the left, its value large on the right.
void BuildStat(Builder body, SlotInfoPopUpScreen& screen) {
    const Builder well = body.Box("stat").Pin(Anchor::Top, {0, -statTop}).Size({bodyWidth, statHeight});
    kit::Backing(well, "ui/well");
    screen.statIconImage =
        &kit::Picture(well.Box("icon").Pin(Anchor::Left, {26, 0}).Size(Vec2(statIconSide)), "icons/attack");
    // The insets keep the label between the icon, which ends at 118, and the value on the right.
    screen.statLabel = &Caption(well.Box("label").Stretch({140, 0, 300, 0}), "", kit::TextSize::label,
                                HorizontalAlignment::Left, kit::Surface::Picture);
    screen.statValueText = &Caption(well.Box("value").Pin(Anchor::Right, {-30, 0}).Size({280, statHeight}), "",
                                    kit::TextSize::heading, HorizontalAlignment::Right, kit::Surface::Picture);
}

/// The grades the piece's kind can have, each on a plate: those its tier has reached are lit, the others locked.
void BuildGrades(Builder body, SlotInfoPopUpScreen& screen) {
    Caption(body.Box("grades_heading").Pin(Anchor::Top, {0, -gradesTop}).Size({bodyWidth, gradesHeadingHeight}),
            kit::SystemText("sys_slotinfo_grades"), kit::TextSize::body, HorizontalAlignment::Left,
            kit::Surface::Picture);
    // The component gets a box of its own, while the plates are children of the body. It knows
    // them only through the lists filled below.
    auto& grades = body.Box("grades").Stretch().Add<ItemGradesDisplayUI>();
    grades.gradeTierFrameColorUnlocked = gradeReachedFrame;
    grades.gradeTierFrameColorLocked = gradeAheadFrame;
    grades.gradeTierTextMaterialUnlocked = kit::Palette::ink;
    grades.gradeTierTextMaterialLocked = kit::Palette::panelShade;
    for (std::size_t i = 0; i < gradeRows; ++i) {
        // The plates start at 510 + 60 + 10 = 580, then 680 and 780.
        const float top = gradesTop + gradesHeadingHeight + 10 + gradeRowPitch * static_cast<float>(i);
        const Builder row =
            body.Box("grade_" + std::to_string(i)).Pin(Anchor::Top, {0, -top}).Size({bodyWidth, gradeRowHeight});
        Image& plate = kit::Backing(row, "ui/rounded");
        // The plate and the text of a row go into two separate lists, so both must be added on
        // each pass to keep the same index in step.
        grades.gradeTierFrameImages.emplace_back(&plate);
        Text& text = kit::Paragraph(row.Box("text").Stretch({26, 0, 26, 0}), "");
        text.style.horizontal = HorizontalAlignment::Left;
        text.style.autoSize = true;
        text.style.minSize = kit::TextSize::small;
        text.style.maxSize = kit::TextSize::body;
        text.style.wrap = false;
        grades.gradeTierTexts.emplace_back(&text);
    }
    screen.gradesDisplay = &grades;
}

/// An S-grade piece's title stands on a gold ribbon, and gold rays shine out around the card from behind the piece.
void DressSGrade(Builder root, Builder body) {
    // Works on the frame that kit::ScreenPopUp has already made under the root. The children
    // \"panel\" and \"panel/title\" must exist, as the results are used without a check.
    const Builder panel(*root.Object().FindChild("panel"));
    const Builder ribbon = panel.Box("ribbon").Place(Anchor::Top, {0, -ribbonTop}).Size(ribbonSize);
    kit::Backing(ribbon, "ui/ribbon_gold");
    // The ribbon was added last and would cover the title. Taking the title's index moves it in
    // just before: with the title at 1, the ribbon becomes 1 and the title 2, drawn on top.
    ribbon.Object().SetSiblingIndex(root.Object().FindChild("panel/title")->SiblingIndex());
    // Centred on the halo, at 26 + 145 = 171 across and 170 down. Rays 470 wide reach 65 above and
    // below the card's 340, and those ends are what shows around it.
    const Builder rays =
        body.Box("rays").Place(Anchor::TopLeft, {haloLeft + haloSide / 2, -cardHeight / 2}).Size(Vec2(raysSide));
    kit::Picture(rays, "ui/rays").color = kit::Palette::gold.WithAlpha(raysAlpha);
    // The card is already in the body at this point, so the rays have to be moved to the front of
    // the list to be drawn behind it.
    rays.Object().SetSiblingIndex(0);
}

/// Answers the card.
Builder BuildItemPart(Builder root, Builder body, SlotInfoPopUpScreen& screen, SlotInfoLook look) {
    const Builder card = BuildCard(body, screen);
    if (look == SlotInfoLook::SGrade) DressSGrade(root, body);
    BuildStat(body, screen);
    BuildGrades(body, screen);
    return card;
}

/// The next level's price: the blueprint's icon beside the held count against the cost, centred.
void BuildCost(Builder body, SlotInfoEquippedPopUpScreen& screen) {
    const Builder cost = body.Box("cost").Pin(Anchor::Top, {0, -costTop}).Size({bodyWidth, costHeight});
    auto& row = cost.Add<RowLayout>();
    row.spacing = 16;
    row.childAlignment = Anchor::Center;
    auto& display = cost.Add<IconTextDisplay>();
    display.iconImage = &kit::Picture(cost.Box("icon").Size(Vec2(costIconSide)), "equipment/blueprint_gloves");
    // The label starts with no width of its own, and its layout is handed to the display along
    // with the text.
    const Builder label = cost.Box("text").Size({0, costHeight});
    display.descriptionText =
        &Caption(label, "", kit::TextSize::label, HorizontalAlignment::Center, kit::Surface::Picture);
    display.rectLayout = &label.Layout();
    screen.costDisplayMaterial = &display;
    screen.costGroupObject = cost.Object();

    // This takes exactly the same place as the price, so the two must not show together. It starts
    // off, and the screen holds both objects.
    const Builder cap = body.Box("max_level").Pin(Anchor::Top, {0, -costTop}).Size({bodyWidth, costHeight});
    Caption(cap, kit::SystemText("sys_slotinfo_maxlevel"), kit::TextSize::label, HorizontalAlignment::Center,
            kit::Surface::Picture)
        .color = kit::Palette::gold;
    cap.Object().SetActive(false);
    screen.maxLevelTextObject = cap.Object();
}

// The shared look and sounds of both level-up buttons. No click is wired here, since only one of
// them leads to a level-up.
CustomButton& LevelUpButton(Builder row, const char* name, kit::Tone tone) {
    CustomButton& button =
        kit::ChoiceButton(row.Box(name).Size(buttonSize), tone, kit::SystemText("sys_slotinfo_levelup"));
    button.onClickAcceptAudioCue = &AudioCueSO::Named("ui_click");
    button.onClickDenyAudioCue = &AudioCueSO::Named("tab_locked");
    return button;
}

}  // namespace

// For a piece that is worn. The item part comes first because the shine needs the card it answers.
// `look` changes only the dressing; the fields and the wiring are the same for each look.
void BuildSlotInfoEquippedPopUp(Builder root, PopUpChannelSO& channel, SlotInfoLook look) {
    // The title is the slot's, given as the pop-up shows.
    auto [screen, parts] = kit::ScreenPopUp<SlotInfoEquippedPopUpScreen>(root, channel, "sys_tab_equipment",
                                                                         {panelWidth, equippedPanelHeight});
    screen.routeId = "slot_info_equipped";
    parts.frame.onClosed.Wire(&screen, &SlotInfoEquippedPopUpScreen::OnTouchBackground);
    // The frame made the title, so it is found by its path and kept for the screen to rewrite.
    screen.titleText = root.Object().FindChild("panel/title")->Find<Text>();
    const Builder body = parts.body;

    // The box is added to the card last, so the shine passes over the piece and its texts. The
    // inset of 8 keeps it off the card's border.
    const Builder sweep = BuildItemPart(root, body, screen, look).Box("sweep").Stretch(Insets::All(8));
    // Clips the shine to the box while it crosses. At 330 high it just covers the box's 340 - 16 =
    // 324.
    sweep.Add<RectMask>();
    Image& shine = kit::Picture(sweep.Box("shine").Place(Anchor::Center).Size(shineSize), "effects/shine");
    shine.Object().SetActive(false);
    screen.fxLevelUpShineImage = &shine;
    screen.sfxLevelUp = &AudioCueSO::Named("slot_level_up");
    BuildCost(body, screen);

    // Three buttons go into this row, but only two fit: 2 * 360 = 720 within 844, where three
    // would need 1080. One of the two level-up buttons therefore has to be off while the other
    // shows.
    const Builder row = kit::ButtonRow(body, buttonSize.y);
    kit::Button(row.Box("unequip").Size(buttonSize), kit::Tone::Blue, kit::SystemText("sys_slotinfo_unequip"))
        .onClick.Wire(&screen, &SlotInfoEquippedPopUpScreen::Unequip);
    CustomButton& levelUp = LevelUpButton(row, "level_up", kit::Tone::Gold);
    // The tutorial id goes on the button that can be paid for, not on its grey twin.
    levelUp.Object().Add<SceneObjectTarget>().SetId(TutorialTargets::levelUpButton);
    levelUp.onClickAccept.Wire(&screen, &SlotInfoEquippedPopUpScreen::LevelUp);
    screen.levelupSoftCButton = &levelUp;
    // Too few blueprints: the same place, greyed, refusing with its own sound.
    CustomButton& notEnough = LevelUpButton(row, "level_up_short", kit::Tone::Gold);
    // The button is built in gold like its twin, and only the sprite is then replaced.
    notEnough.targetImage->sprite = &Sprite::Get("ui/button_grey");
    // Each tap takes the refusal path, so it plays the deny sound, and no level-up is wired to
    // this button.
    notEnough.denyClick = true;
    screen.levelupSoftCButton_NotEnough = &notEnough;
}

// For a piece in the pack. The title is fixed, so the screen gets no title text to rewrite, and
// the card that BuildItemPart answers is not needed because nothing sweeps over it.
void BuildSlotInfoUnequippedPopUp(Builder root, PopUpChannelSO& channel, SlotInfoLook look) {
    auto [screen, parts] = kit::ScreenPopUp<SlotInfoUnequippedPopUpScreen>(root, channel, "sys_slotinfo_pack_title",
                                                                           {panelWidth, unequippedPanelHeight});
    screen.routeId = "slot_info_unequipped";
    parts.frame.onClosed.Wire(&screen, &SlotInfoUnequippedPopUpScreen::OnTouchBackground);
    BuildItemPart(root, parts.body, screen, look);
    CustomButton& equip = kit::ChoiceButton(kit::ButtonRow(parts.body, buttonSize.y).Box("equip").Size(buttonSize),
                                            kit::Tone::Green, kit::SystemText("sys_slotinfo_equip"));
    equip.onClickAcceptAudioCue = &AudioCueSO::Named("ui_click");
    // Marks the button for the tutorial step that has the player equip a piece.
    equip.Object().Add<SceneObjectTarget>().SetId(TutorialTargets::equipButton);
    equip.onClickAccept.Wire(&screen, &SlotInfoUnequippedPopUpScreen::Equip);
    screen.equipButton = &equip;
}

}  // namespace rm
