/*
 * Builds the talents page: a scrolling tree of tiers above, a panel with three stat cards below,
 * and the pop-ups that go with them. BuildTalentsTab puts a TalentSystem on the page's area and
 * hands it templates, sprites and channels; BuildTree and BuildStatPanel then store in it the
 * widgets they make. Tiers and pop-ups are not built with the page but given as templates, kept in
 * one shared TalentTemplates. Taps on the buy buttons go straight to the system, and entering the
 * tab calls its EnterTab. Texts that depend on progress start empty.
 */
#include "content/main_menu/talents_tab.h"

#include <array>
#include <string>

#include "content/kit/clip_controller.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "content/reveals/small_pop_ups.h"
#include "content/shared_assets.h"
#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "foundation/widgets/custom_button.h"
#include "items/reward_display_builder.h"
#include "meta/talents/go_module_talent_slot_fx.h"
#include "meta/talents/talent_gain_pop_up_screen.h"
#include "meta/talents/talent_level_up_pop_up_screen.h"
#include "meta/talents/talent_system.h"
#include "meta/talents/tier_checkpoint_reward_ui.h"
#include "meta/talents/tier_checkpoint_talent_reward_ui.h"
#include "stats/stat_types.h"
#include "ui/tabs/talents_tab_screen.h"

namespace rm {
namespace {

namespace Palette = kit::Palette;
namespace TextSize = kit::TextSize;

// The page, measured from its top below the header and the combat power under it, and from its bottom above the tab
// bar.
constexpr float headerHeight = 230;
// The same figure as barHeight in tab_bar.cpp, held separately; if the bar grows there, this has
// to follow, or the stat panel slides under it.
constexpr float tabBarHeight = 201;
// Used twice in BuildTalentsTab, as the tree's bottom inset and as the stat band's height, so the
// two areas meet without a gap or an overlap.
constexpr float statPanelHeight = 640;
constexpr float treeWidth = 1080;

// A tier of the tree, from its foot, where its first level stands, up the bar to the next tier's foot.
constexpr float barWidth = 40;
/// The tree melts into the sky under the header rather than ending on a hard line through a tier.
constexpr float treeFadeHeight = 160;
constexpr float markerSide = 120;
constexpr Vec2 badgeSize{150, 150};
constexpr float badgeX = -200;
constexpr Vec2 titleSize{400, 100};
// Across a tier, measured from its centre line: the bar takes 20 to either side, the badge -275 to
// -125, and the name 80 to 480. The tier is 1080 wide, so 540 to a side is the limit for any
// change.
constexpr float titleX = 280;
constexpr Vec2 checkpointSize{230, 300};
constexpr float checkpointX = 290;
constexpr float checkpointSlot = 160;
constexpr Vec2 levelPillSize{110, 64};
constexpr Vec2 currentMarkerSize{150, 84};

constexpr Vec2 statCardSize{320, 470};
// Cards are 320 wide, so 20 is left between them, and the three together span 1000, from -500 to
// 500.
constexpr float statCardSpacing = 340;
constexpr Vec2 buyButtonSize{280, 130};
constexpr Vec2 tierRibbonSize{620, 120};

constexpr Vec2 gainPanelSize{880, 980};
constexpr Vec2 tierUpPanelSize{920, 900};
constexpr float statRowHeight = 130;

struct StatSlotLook {
    const char* stat;
    const char* icon;
    const char* nameKey;
};
// The order matters: BuildStatPanel pairs these entries by index with the system's attack, health
// and defense slots, and the tier-up pop-up fills its stat rows by the same index.
constexpr std::array<StatSlotLook, 3> statSlots{{{TalentSystem::STAT_ATTACK, "icons/attack", "sys_talent_attack"},
                                                 {TalentSystem::STAT_HEALTH, "icons/heart", "sys_talent_health"},
                                                 {TalentSystem::STAT_DEFENSE, "icons/defense", "sys_talent_defense"}}};

/// Outlined white letters of one line, shrunk to fit their box.
Text& Label(Builder box, std::string content, float size) {
    Text& text = kit::Title(box, std::move(content));
    text.style.maxSize = size;
    text.style.outlineWidth = 6;
    return text;
}

/// Ink letters of one line on a cream card.
Text& CardLabel(Builder box, std::string content, float size) {
    Text& text = kit::Paragraph(box, std::move(content), kit::Surface::Cream);
    text.style.weight = FontWeight::Black;
    text.style.fontSize = size;
    // With wrapping off, a long text can only shrink: it starts at the asked size, which is also
    // its cap, and goes no lower than TextSize::small.
    text.style.wrap = false;
    text.style.autoSize = true;
    text.style.minSize = TextSize::small;
    text.style.maxSize = size;
    return text;
}

// Lets one piece of art play several parts: "ui/circle" is the checkpoint's ring as well as the
// rim and the face of the level marker, told apart by colour. The image is answered so that a
// widget can keep it and recolour it later.
Image& Tinted(Builder box, std::string_view art, Color color) {
    Image& image = kit::Picture(box, art);
    image.color = color;
    return image;
}

// Puts the module on the part it drives but lists it with the owner, so a module deep in the tree,
// such as the "bar-fill" one, is still found on the tier's root. The id is the module's name
// within its owner and has to match what its user asks for.
template <class Module>
Module& AddModule(ModularSceneObject& owner, Builder part, const std::string& id) {
    auto& module = part.Add<Module>(id);
    owner.modules.emplace_back(&module);
    return module;
}

void AddTextModule(ModularSceneObject& owner, Builder part, const std::string& id, Text& text) {
    AddModule<GOModuleText>(owner, part, id).text = &text;
}

void AddImageModule(ModularSceneObject& owner, Builder part, const std::string& id, Image& image) {
    AddModule<GOModuleImage>(owner, part, id).image = &image;
}

/// The number of a checkpoint's level, on a dark pill by its slot.
Text& LevelPill(Builder widget) {
    const Builder pill = widget.Box("level").Pin(Anchor::Top).Size(levelPillSize);
    kit::Backing(pill, "ui/pill");
    return Label(pill.Box("text").Stretch({8, 4, 8, 4}), "", TextSize::label);
}

/// A checkpoint's level on its pill, and below it the slot: the ring whose colour says whether it is reached
/// (`ring`, the widget's reward or skill frame), the frame over it, and a check mark once it is. Answers the frame,
/// which holds the rest.
template <class Widget>
Builder CheckpointSlot(Builder box, Widget& widget, Ref<Image> Widget::* ring) {
    widget.levelText = &LevelPill(box);
    // The pill is 64 high, so the slot starts 74 below the top and ends at 234 of the box's 300.
    // The 66 left over hold the talent's title, a band 50 high at the foot.
    const Builder slot = box.Box("slot").Pin(Anchor::Top, {0, -levelPillSize.y - 10}).Size(Vec2(checkpointSlot));
    // The two widgets name this field differently, hence the member pointer; levelText, slotFrame
    // and checkMark must have the same names in both for the template to compile. The ring reaches
    // 14 past the slot on each side, 188 against 160, and so shows around the frame.
    widget.*ring = &Tinted(slot.Box("ring").Stretch(Insets::All(-14)), "ui/circle", Palette::panelShade);
    const Builder face = slot.Box("frame").Stretch();
    Image& frame = face.Add<Image>();
    frame.kind = Image::Kind::Sliced;
    frame.raycastTarget = false;
    widget.slotFrame = &frame;
    widget.checkMark = &kit::Picture(slot.Box("check").Pin(Anchor::TopRight, {20, 20}).Size(Vec2(70)), "icons/check");
    return face;
}

/// The reward at 10 levels into a tier, left of the bar.
void BuildRewardCheckpoint(ModularSceneObject& panel, Builder box) {
    auto& widget = box.Add<TierCheckpointRewardUI>();
    AddModule<GOModuleCheckpointReward>(panel, box, "checkpoint-reward").tierCheckpointRewardUI = &widget;
    const Builder face = CheckpointSlot(box, widget, &TierCheckpointRewardUI::rewardFrame);
    widget.rewardIcon = &kit::Picture(face.Box("icon").Stretch(Insets::All(30)), "icons/gem");
    widget.quantityText = &Label(face.Box("qty").Pin(Anchor::BottomRight, {-8, 6}).Size({120, 50}), "", TextSize::body);
    // Aligned right so that a longer number grows to the left, into the slot, and keeps its end in
    // the corner.
    widget.quantityText->style.horizontal = HorizontalAlignment::Right;
}

/// The talent at 20 levels into a tier, right of the bar; a tap on it tells what the talent does.
void BuildTalentCheckpoint(ModularSceneObject& panel, Builder box) {
    auto& widget = box.Add<TierCheckpointTalentRewardUI>();
    AddModule<GOModuleCheckpointTalentReward>(panel, box, "checkpoint-talent-reward").tierCheckpointTalentRewardUI =
        &widget;
    const Builder face = CheckpointSlot(box, widget, &TierCheckpointTalentRewardUI::skillFrame);
    // CheckpointSlot turns taps off on the frame, which is right for the reward. Here the frame is
    // the button's surface, so this has to come after that call, or the tooltip could not be asked
    // for.
    widget.slotFrame->raycastTarget = true;
    kit::Pressable(face, *widget.slotFrame).onClick.Wire(&widget, &TierCheckpointTalentRewardUI::RequestTooltip);
    widget.skillIcon = &kit::Picture(face.Box("icon").Stretch(Insets::All(22)), "icons/crit");
    widget.titleText = &Label(box.Box("title").BottomBand(50, {-20, 0, -20, 0}), "", TextSize::body);
}

/// One tier: the bar it climbs, its foot with the first level, its badge and name, and its two checkpoints at a
/// third and two thirds of the way up, where 10 and 20 of its 30 levels fall.
void BuildTierPanel(Builder root) {
    root.Size({treeWidth, TalentSystem::TIER_HEIGHT});
    auto& panel = root.Add<ModularSceneObject>();

    // The soft ground the tier's foot stands on.
    const Builder ground = root.Box("ground").Place(Anchor::Bottom, {0, -20}).Size({520, 140});
    Tinted(ground, "ui/glow", Palette::ink.WithAlpha(0.55f));
    AddModule<GOModuleSceneObject>(panel, ground, "rt");

    const Builder bar = root.Box("bar").Pin(Anchor::Bottom).Size({barWidth, TalentSystem::TIER_HEIGHT});
    kit::Backing(bar, "ui/bar_back");
    AddModule<GOModuleSceneObject>(panel, bar, "bar");
    const Builder fillBox = bar.Box("fill");
    Image& fill = kit::BarFill(fillBox, Palette::gold, 6);
    // The bar stands upright, so the fill is set to rise from the foot: at a third full it reaches
    // the reward, at two thirds the talent.
    fill.fillMethod = Image::FillMethod::Vertical;
    fill.fillOrigin = Image::FillOrigin::Bottom;
    AddImageModule(panel, fillBox, "bar-fill", fill);

    const Builder marker = root.Box("marker").Place(Anchor::Bottom).Size(Vec2(markerSide));
    Tinted(marker, "ui/circle", Palette::ink);
    // The panel-coloured face is inset by 8 in the 120 wide ink circle, which leaves a dark rim 8
    // thick around a face of 104.
    Tinted(marker.Box("face").Stretch(Insets::All(8)), "ui/circle", Palette::panel);
    const Builder markerText = marker.Box("level").Stretch(Insets::All(14));
    AddTextModule(panel, markerText, "tier-lvl-marker", Label(markerText, "", TextSize::label));

    const Builder badge = root.Box("badge").Place(Anchor::Bottom, {badgeX, 0}).Size(badgeSize);
    Image& badgeFrame = badge.Add<Image>();
    badgeFrame.kind = Image::Kind::Sliced;
    badgeFrame.raycastTarget = false;
    AddImageModule(panel, badge, "icon-bg", badgeFrame);
    const Builder icon = badge.Box("icon").Stretch(Insets::All(28));
    AddImageModule(panel, icon, "icon", kit::Picture(icon, "icons/attack"));

    const Builder title = root.Box("title").Place(Anchor::Bottom, {titleX, 0}).Size(titleSize);
    kit::Backing(title, "ui/ribbon_steel");
    // The bottom inset is 20 larger than the top one, which lifts the name 10 above the box's
    // middle, onto the ribbon's face. The tier ribbon over the stat cards does the same with 12
    // and 36.
    const Builder titleText = title.Box("text").Stretch({40, 10, 40, 30});
    AddTextModule(panel, titleText, "title", Label(titleText, "", TextSize::label));

    // A tier has 30 levels, so a third of its height is 10 of them. The checkpoints keep in step
    // with the bar's fill only while both are measured from the same foot.
    const float third = TalentSystem::TIER_HEIGHT / 3;
    BuildRewardCheckpoint(panel, root.Box("reward").Place(Anchor::Bottom, {-checkpointX, third}).Size(checkpointSize));
    BuildTalentCheckpoint(panel,
                          root.Box("talent").Place(Anchor::Bottom, {checkpointX, 2 * third}).Size(checkpointSize));
}

/// One stat of the current tier on a cream card: its name, what its levels add, its level, and the price of the next.
ModularSceneObject& BuildStatSlot(Builder card, TalentSystem& system, const StatSlotLook& look) {
    auto& slot = card.Add<ModularSceneObject>();
    kit::Panel(card, kit::PanelStyle::Cream);
    const Builder tag = card.Box("tag").TopBand(70, {16, 18, 16, 0});
    AddTextModule(slot, tag, "tag", CardLabel(tag, kit::SystemText(look.nameKey), TextSize::label));
    kit::Picture(card.Box("icon").Pin(Anchor::Top, {0, -88}).Size(Vec2(110)), look.icon);
    const Builder add = card.Box("add").Pin(Anchor::Top, {0, -202}).Size({280, 60});
    Text& addText = Label(add, "", TextSize::label);
    addText.color = Palette::green;
    AddTextModule(slot, add, "add", addText);
    const Builder level = card.Box("level").Pin(Anchor::Top, {0, -262}).Size({280, 50});
    AddTextModule(slot, level, "level", CardLabel(level, "", TextSize::body));

    const Builder buy = card.Box("buy").Pin(Anchor::Bottom, {0, 22}).Size(buyButtonSize);
    // The button's own caption is left empty; the price is a text of its own, so that it can be a
    // module of the card.
    CustomButton& button = kit::ChoiceButton(buy, kit::Tone::Gold, "");
    buy.Add<SceneObjectTarget>().SetId(std::string("talent_buy_") + look.stat);
    auto& buttonModule = AddModule<GOModuleCustomButton>(slot, buy, "button");
    buttonModule.customButton = &button;
    buttonModule.image = button.targetImage;
    const Builder price = buy.Box("price").Stretch({16, 0, 16, 18});
    AddTextModule(slot, price, "price", Label(price, "", TextSize::label));
    button.onClickAcceptAudioCue = &AudioCueSO::Named("merchant_purchase");
    button.onClickDenyAudioCue = &AudioCueSO::Named("tab_locked");
    // The handlers run long after this function has returned, so each keeps its own copy of the
    // name and does not lean on `look`. They hold the system by reference, which works because the
    // card lies beneath the object that carries it.
    const std::string stat = look.stat;
    // The button decides which of the two is raised, so a refused tap also reaches the system,
    // through PurchaseDeny, and is not simply lost.
    button.onClickAccept.Wire(&system, [&system, stat] { system.PurchaseLevel(stat); });
    button.onClickDeny.Wire(&system, [&system, stat] { system.PurchaseDeny(stat); });

    // The flash over the whole card as a level is bought.
    const Builder flash = card.Box("purchase_fx").Stretch();
    auto& fx = AddModule<GOModuleTalentSlotFX>(slot, flash, "purchase-fx");
    Image& frame = kit::Backing(flash, "ui/rounded");
    // Both images of the flash start at zero alpha, so the card looks untouched until the effect
    // raises it. The gold is set already, and only the alpha has to change.
    frame.color = Palette::gold.WithAlpha(0);
    fx.frameImage = &frame;
    Image& edge = kit::Backing(flash.Box("edge").Stretch(), "ui/rounded");
    edge.color = Palette::gold.WithAlpha(0);
    fx.edgeImage = &edge;
    return slot;
}

/// The tree: a window on the tiers, scrolled by a finger; the first tier at the bottom.
ScrollView& BuildTree(Builder area, TalentSystem& system) {
    const Builder viewport = area.Box("tree").Stretch();
    viewport.Add<RectMask>();
    // A clear surface for the finger: without it a drag that starts between the tiers' parts would
    // have nothing to land on.
    viewport.Add<Image>().color = Color::Clear();
    ScrollView& view = viewport.Add<ScrollView>();
    view.horizontal = false;
    // Spans the window's width and hangs from its top. No height is set here, as no tier has been
    // added yet.
    const Builder content = viewport.Box("content").Span(Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top);
    view.content = &content.Layout();
    view.viewport = &viewport.Layout();

    // A child of the window and not of the content, so it stays put while the tiers scroll beneath
    // it. It takes no taps, which leaves a drag begun at the top edge to the tree.
    Image& fade = viewport.Box("fade").TopBand(treeFadeHeight).Add<Image>();
    fade.sprite = &Sprite::Get("menu/talents_fade");
    fade.raycastTarget = false;

    const Builder marker = content.Box("current_level").Size(currentMarkerSize);
    // Tied to the middle of the content's foot, where the first tier stands. The marker's height
    // is thus counted upwards from the first level, and more tiers on top do not shift it.
    marker.Layout().SetAnchors({0.5f, 0}, {0.5f, 0});
    kit::Backing(marker, "ui/pill");
    Text& level = Label(marker.Box("text").Stretch({10, 6, 10, 6}), "", TextSize::label);
    level.color = Palette::gold;
    system.currentLevelMarker = &marker.Layout();
    system.currentLevelText = &level;
    return view;
}

void BuildStatPanel(Builder area, TalentSystem& system) {
    const Builder panel = kit::Panel(area.Box("stats").Stretch({12, 0, 12, 0}));
    // Raised by 50, so of the ribbon's 120 the upper 50 stand above the panel's edge and 70 lie
    // over it.
    const Builder ribbon = panel.Box("tier").Pin(Anchor::Top, {0, 50}).Size(tierRibbonSize);
    kit::Backing(ribbon, "ui/ribbon_gold");
    system.tierTitle = &Label(ribbon.Box("text").Stretch({70, 12, 70, 36}), "", TextSize::heading);
    // Addresses of the system's fields, so that the loop below can fill them. They must stay in
    // the order of statSlots, or a card would show one stat and be kept as another.
    std::array<Ref<ModularSceneObject>*, 3> targets{&system.tierStatSlotAttack, &system.tierStatSlotHealth,
                                                    &system.tierStatSlotDefense};
    for (std::size_t i = 0; i < statSlots.size(); ++i) {
        const float x = (static_cast<float>(i) - 1) * statCardSpacing;
        *targets[i] = &BuildStatSlot(
            panel.Box(std::string("slot_") + statSlots[i].stat).Pin(Anchor::Bottom, {x, 36}).Size(statCardSize), system,
            statSlots[i]);
    }
}

Text& GuideText(Builder body) {
    Text& guide = Label(body.Box("guide").BottomBand(70), kit::SystemText("sys_action_tapcontinue"), TextSize::label);
    // Hidden at first: in both pop-ups the intro clip's event is wired to the screen's
    // EnableAndAnimateGuideText, so the hint to tap waits for the animation to reach that point.
    guide.Object().SetActive(false);
    return guide;
}

// The pop-up for a talent just gained. Its close button is hidden, and a tap on the panel
// continues instead. The body is stacked from the top by hand: art from 10 to 370, name from 390
// to 480, description from 490 to 650. A change to one height means moving what stands below it.
void BuildTalentGainPopUp(Builder root) {
    auto [screen, parts] =
        kit::ScreenPopUp<TalentGainPopUpScreen>(root, Assets().popUps, "sys_talent_gain_title", gainPanelSize);
    kit::HideClose(root);
    screen.openAudioOneShot = &AudioCueSO::Named("unlock_fanfare");
    const Builder art = parts.body.Box("art").Pin(Anchor::Top, {0, -10}).Size(Vec2(360));
    // Negative insets let the rays spill 120 past the art on every side, to 600 across, while the
    // frame inside is 280 and the icon 180.
    Tinted(art.Box("rays").Stretch({-120, -120, -120, -120}), "ui/rays", Palette::gold.WithAlpha(0.35f));
    Image& frame = kit::Backing(art.Box("frame").Stretch(Insets::All(40)), "ui/slot_tier4");
    frame.raycastTarget = false;
    screen.iconImage = &kit::Picture(art.Box("icon").Stretch(Insets::All(90)), "icons/crit");
    screen.titleText =
        &Label(parts.body.Box("name").Pin(Anchor::Top, {0, -390}).Size({760, 90}), "", TextSize::heading);
    screen.descriptionText = &kit::Paragraph(parts.body.Box("text").Pin(Anchor::Top, {0, -490}).Size({760, 160}), "");
    screen.guideText = &GuideText(parts.body);
    kit::TapPanelToContinue(root, screen);
    auto& animator = root.Add<Animator>();
    animator.controller = &kit::ClipController("talent_gain_intro");
    // The event is matched by its name as a string, so renaming it in the clip without changing it
    // here would break the link with no error from the compiler.
    animator.Events("EnableAndAnimateGuideText").Wire(&screen, &TalentGainPopUpScreen::EnableAndAnimateGuideText);
}

// The pop-up for a new tier: the old and new names with an arrow between, then a row for each stat
// with its value before, after, and the difference. It closes in the same way as the talent
// pop-up.
void BuildTierUpPopUp(Builder root) {
    auto [screen, parts] =
        kit::ScreenPopUp<TalentLevelUpPopUpScreen>(root, Assets().popUps, "sys_talent_tierup_title", tierUpPanelSize);
    kit::HideClose(root);
    screen.openAudioOneShot = &AudioCueSO::Named("victory_stamp");
    screen.playerStatContainer = &Assets().heroStats;
    const Builder names = parts.body.Box("names").TopBand(130);
    // The old name gets the left 45 percent and the new one the right 45, which keeps a tenth in
    // the middle for the arrow.
    screen.currentTierTitle = &Label(names.Box("from").Span({0, 0}, {0.45f, 1}), "", TextSize::label);
    kit::Picture(names.Box("arrow").Place(Anchor::Center).Size(Vec2(70)), "icons/arrow_right");
    Text& next = Label(names.Box("to").Span({0.55f, 0}, {1, 1}), "", TextSize::label);
    next.color = Palette::gold;
    screen.newTierTitle = &next;

    // The insets leave room for the neighbours: 160 at the top for the names' 130 and a gap of 30,
    // 110 at the bottom for the guide's 70 and a gap of 40.
    const Builder rows = kit::Panel(parts.body.Box("rows").Stretch({0, 160, 0, 110}), kit::PanelStyle::Cream);
    for (std::size_t i = 0; i < statSlots.size(); ++i) {
        // Rows are 120 high and start 130 apart, at 30, 160 and 290 below the top, so the last one
        // ends at 410.
        const Builder row = rows.Box(std::string("row_") + statSlots[i].stat)
                                .Pin(Anchor::Top, {0, -30 - static_cast<float>(i) * statRowHeight})
                                .Size({760, statRowHeight - 10});
        kit::Picture(row.Box("icon").Pin(Anchor::Left).Size(Vec2(96)), statSlots[i].icon);
        // Held by reference, as the fields set below must land in the screen's own row and not in
        // a copy. In the row's 760 the columns run: icon to 96, before from 120 to 290, arrow from
        // 300 to 360, after from 370 to 540, difference from 560 to the end.
        TalentLevelUpPopUpScreen::StatRow& shown = screen.statRows[i];
        shown.statType = StatTypes::Get(statSlots[i].stat);
        shown.before = &CardLabel(row.Box("before").Pin(Anchor::Left, {120, 0}).Size({170, 80}), "", TextSize::label);
        kit::Picture(row.Box("arrow").Pin(Anchor::Left, {300, 0}).Size(Vec2(60)), "icons/arrow_right");
        shown.after = &CardLabel(row.Box("after").Pin(Anchor::Left, {370, 0}).Size({170, 80}), "", TextSize::label);
        Text& added = Label(row.Box("added").Pin(Anchor::Right).Size({200, 80}), "", TextSize::label);
        added.color = Palette::green;
        shown.added = &added;
    }
    screen.guideText = &GuideText(parts.body);
    kit::TapPanelToContinue(root, screen);
    auto& animator = root.Add<Animator>();
    animator.controller = &kit::ClipController("talent_tier_up_intro");
    animator.Events("EnableAndAnimateGuideText").Wire(&screen, &TalentLevelUpPopUpScreen::EnableAndAnimateGuideText);
}

// The templates that the talent system refers to by address, together with its reward builder.
// They have to outlive the page, which is why they are reached through Templates() and never made
// as locals. The summary needs a lambda because its builder takes the channel besides the root.
struct TalentTemplates {
    Template tierPanel{"talent tier", BuildTierPanel};
    Template talentGain{"talent gain pop-up", BuildTalentGainPopUp};
    Template tierUp{"talent tier-up pop-up", BuildTierUpPopUp};
    Template grantSummary{"talent reward pop-up",
                          [](Builder root) { BuildItemGrantedSummaryPopUp(root, Assets().popUps); }};
    RewardDisplayBuilder rewards{"talent rewards"};
};

TalentTemplates& Templates() {
    return Immortal<TalentTemplates>();
}

// The looks for what is locked and what is reached. The locked ring colour is the one
// CheckpointSlot starts with, so a new checkpoint reads as not reached. The reached talent slot
// has the same frame as the talent's pop-up. Designated initialisers must keep the order in which
// the struct declares its fields.
TalentTypeResource Looks() {
    return {.badgeFramerLockedSprite = &Sprite::Get("ui/slot_tier1"),
            .badgeFramerUnlockedSprite = &Sprite::Get("ui/slot_tier5"),
            .rewardSlotFramerLockedSprite = &Sprite::Get("ui/slot_tier1"),
            .rewardSlotFramerUnlockedSprite = &Sprite::Get("ui/slot_tier5"),
            .rewardTalentSlotFramerLockedSprite = &Sprite::Get("ui/slot_tier1"),
            .rewardTalentSlotFramerUnlockedSprite = &Sprite::Get("ui/slot_tier4"),
            .colorLocked = Palette::steel,
            .colorUnlocked = Palette::gold,
            .rewardFramerLockedColor = Palette::panelShade,
            .rewardFramerUnlockedColor = Palette::gold};
}

}  // namespace

TalentsTabScreen& BuildTalentsTab(Builder page) {
    auto& screen = page.Add<TalentsTabScreen>();
    const Builder area = page.Box("talents").Stretch({0, headerHeight, 0, tabBarHeight});
    auto& system = area.Add<TalentSystem>();
    TalentTemplates& templates = Templates();
    SharedAssets& assets = Assets();
    system.talentTypeResource = Looks();
    system.talentConfig = &assets.talentTree;
    system.rewardDisplayBuilder = &templates.rewards;
    system.fixedSlotDefaultSprite = &Sprite::Get("ui/button_gold");
    system.fixedSlotMaxedSprite = &Sprite::Get("ui/button_grey");
    system.tierPanelTemplate = &templates.tierPanel;
    system.popUpChannel = &assets.popUps;
    system.toastChannel = &assets.toasts;
    system.grantSummaryPopUp = &templates.grantSummary;
    system.talentGainPopUp = &templates.talentGain;
    system.tierUpPopUp = &templates.tierUp;

    // The system goes in along with the area because the tree also stores its level marker and
    // that marker's text in it; only the scroll view comes back as a result.
    system.scrollView = &BuildTree(area.Box("tree_area").Stretch({0, 0, 0, statPanelHeight}), system);
    BuildStatPanel(area.Box("stat_area").BottomBand(statPanelHeight), system);
    // Wired last, when the system has its templates, scroll view and stat slots, so that EnterTab
    // cannot run on a half-filled system.
    screen.OnEnterTab.Wire(&system, &TalentSystem::EnterTab);
    return screen;
}

}  // namespace rm
