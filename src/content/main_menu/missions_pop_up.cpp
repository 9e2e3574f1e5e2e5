/*
 * Assembles the missions pop-up as a tree of boxes and hands the screen's components references to
 * the parts they drive. The root builder fills the screen's fields, then adds the tab buttons, the
 * countdown, the login page, two alike period pages and the achievements list. Rows, the reward
 * summary and the flying badges are templates in one process-long set, built apart from the
 * pop-up. Looks that follow a claim state are wired as handlers on the claimable containers. Each
 * badge channel goes both to a period's tab and to the pool that serves it.
 */
#include "content/main_menu/missions_pop_up.h"

#include <string>
#include <vector>

#include "content/kit/clip_controller.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/red_dot.h"
#include "content/kit/screen_pop_up.h"
#include "content/main_menu/tooltip_layer.h"
#include "content/reveals/reward_slot.h"
#include "content/reveals/small_pop_ups.h"
#include "content/shared_assets.h"
#include "engine/anim/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/constants.h"
#include "foundation/localization/time_localizer.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "items/reward_display_builder.h"
#include "meta/missions/daily_login_ui.h"
#include "meta/missions/day_claimable_container_rewards.h"
#include "meta/missions/mission_achievement_item_ui.h"
#include "meta/missions/mission_item_ui.h"
#include "meta/missions/missions_pop_up_screen.h"
#include "profile/mission_manager.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/progression/reward_slot.h"
#include "ui/widgets/claimable_container.h"
#include "ui/widgets/claimable_container_group.h"

namespace rm {
namespace {

using TabType = MissionsPopUpScreen::TabType;
using MissionAction = ServerResponseModel::MissionAction;

// Two layouts below depend on this width: the tabs share 1000 - 96 = 904, and the login grid's
// three cards of 288 with gaps of 20 also come to 904. Change one and the other needs the same
// change.
constexpr Vec2 panelSize{1000, 1660};
constexpr float tabsHeight = 150;
constexpr int tabCount = 4;
constexpr float tabGap = 10;
constexpr float timerHeight = 70;
/// Where the pages begin, below the tabs and the countdown.
constexpr float pageTop = tabsHeight + timerHeight + 10;
constexpr Vec2 redDotSize{44, 44};
constexpr float veilAlpha = 0.6f;

constexpr float pointsHeight = 280;
constexpr float badgeSide = 150;
constexpr float barLeft = badgeSide + 40;
constexpr float barRight = 50;
constexpr float barHeight = 40;
constexpr float barFromBottom = 44;
constexpr Vec2 chestSize{124, 124};
// The bar's top lies 44 + 40 = 84 above the strip's foot, so a chest slot of 124 + 50 that starts
// 6 higher ends at 264, inside the strip's 280.
constexpr float chestAboveBar = 6;
constexpr float chestGlowSide = 180;
constexpr float chestGlowAlpha = 0.7f;
constexpr Color claimedChestTint{0.6f, 0.6f, 0.6f, 1};
constexpr int milestoneChests = 4;

constexpr float rowWidth = 832;
constexpr float rowHeight = 230;
constexpr float rowInset = 24;
constexpr float iconSide = 130;
constexpr float rightColumn = 220;
// The claim button reaches 24 + 104 = 128 up from the row's foot. The mission points above it end
// at 230 - 22 - 70 = 138 and the achievement reward at 230 - 16 - 80 = 134, so a taller button
// would soon run into them.
constexpr Vec2 claimSize{200, 104};
constexpr float listSpacing = 16;

constexpr float loginIntroHeight = 90;
constexpr Vec2 dayCardSize{288, 330};
constexpr float dayGap = 20;
/// Below the day's number, above the claim ribbon.
constexpr float daySlotsTop = 92;
// A slot ends 92 + 140 = 232 below the card's top, and the claim ribbon begins at 330 - 14 - 62 =
// 254, which leaves 22 between them.
constexpr float daySlotSide = 140;
constexpr int lastDaySlots = 3;
constexpr float lastDaySlotGap = 30;

constexpr int badgesKept = 10;
constexpr Vec2 badgeFlyerSize{80, 80};

const std::string badgeArt = "icons/star";

std::string MissionsText(const std::string& key) {
    return Localization::Get(Constants::LOCALIZATION_TABLE_MISSIONS, key);
}

// Sets the size and the auto-size ceiling together, so a caller that later turns autoSize on only
// has to choose minSize, as RowBase does for its descriptions.
Text& InkText(Builder box, std::string text, float size) {
    Text& label = kit::Paragraph(box, std::move(text), kit::Surface::Cream);
    label.style.fontSize = label.style.maxSize = size;
    return label;
}

Text& SmallTitle(Builder box, std::string text, float size) {
    Text& label = kit::Title(box, std::move(text));
    label.style.fontSize = label.style.maxSize = size;
    return label;
}

/// The greyed cream laid over a card once it is claimed, rounded as the card is.
void Veil(Builder box) {
    kit::Backing(box, "ui/panel_cream").color = kit::Palette::creamShade.WithAlpha(veilAlpha);
}

struct TabLook {
    const char* name;
    TabType type;
    const char* icon;
    const char* labelKey;
    AlertBubblePath dot;
};

// BuildMissionsPopUp hands the buttons to the screen by their index in this table, 0 for login up
// to 3 for achievements, so reordering the entries means changing those assignments too.
constexpr TabLook tabLooks[tabCount] = {
    {"tab_login", TabType::DAILY_LOGIN, "icons/calendar", "mission_tab_login", AlertBubblePath::MissionsDailyLogin},
    {"tab_daily", TabType::DAILY, "icons/sun", "mission_tab_daily", AlertBubblePath::MissionsDaily},
    {"tab_weekly", TabType::WEEKLY, "icons/moon", "mission_tab_weekly", AlertBubblePath::MissionsWeekly},
    {"tab_achievements", TabType::ACHIEVEMENTS, "icons/trophy", "mission_tab_achievements",
     AlertBubblePath::MissionsAchievement},
};

/// A tab's button: its art, which the screen swaps for the selected look, an icon over its name, and its red dot.
Image& TabButton(Builder row, const TabLook& look, int index, MissionsPopUpScreen& screen) {
    // After the 96 taken off the panel's width, four tabs get (904 - 30) / 4 = 218.5 each. They
    // start at 0, 228.5, 457 and 685.5, and the last ends at 904.
    const float width = (panelSize.x - 96 - tabGap * (tabCount - 1)) / tabCount;
    const Builder tab =
        row.Box(look.name).Pin(Anchor::TopLeft, {index * (width + tabGap), 0}).Size({width, tabsHeight - 10});
    Image& face = kit::Backing(tab, "ui/button_dark");
    face.raycastTarget = true;
    const int value = static_cast<int>(look.type);
    // The handler keeps a Ref and a plain int by value, since look and screen are only reference
    // parameters here and the click comes after this call has returned.
    kit::Pressable(tab, face).onClick.Wire(&screen, [shown = Ref(screen), value] { shown->ChangeTab(value); });
    kit::Picture(tab.Box("icon").Pin(Anchor::Top, {0, -12}).Size({70, 70}), look.icon);
    SmallTitle(tab.Box("label").BottomBand(50, {6, 0, 6, 14}), MissionsText(look.labelKey), kit::TextSize::small);
    kit::RedDot(tab, tab.Box("red_dot").Pin(Anchor::TopRight, {8, 8}).Size(redDotSize)).path = {
        AlertBubblePath::MainMenu, AlertBubblePath::Missions, look.dot};
    return face;
}

/// "Resets in" with a clock, and the time left beside it.
void ResetTimer(Builder body, MissionsPopUpScreen& screen) {
    const Builder timer = body.Box("reset").TopBand(timerHeight, {0, tabsHeight, 0, 0});
    const Builder label = timer.Box("label").Span({0, 0}, {0.55f, 1});
    // The clock goes in the text itself, so it keeps beside the words however long they run in a language.
    Text& text = kit::Paragraph(label.Box("text").Stretch({0, 0, 0, 0}),
                                TimeLocalizer::CONST_CLOCK_ICON + " " + MissionsText("mission_resets_in"));
    text.style.horizontal = HorizontalAlignment::Right;
    screen.resetTimerLabel = label.Object();
    // The words end at 55% of the width, right-aligned, and the time starts at 57%, left-aligned,
    // so the two meet near the middle and read as one phrase. The time is empty until the screen's
    // text is written.
    screen.resetTimerText = &SmallTitle(timer.Box("time").Span({0.57f, 0}, {1, 1}), "", kit::TextSize::label);
    screen.resetTimerText->style.horizontal = HorizontalAlignment::Left;
}

/// A page of the pop-up, on a canvas of its own that the screen switches on while its tab shows.
Builder Page(Builder body, const char* name) {
    const Builder page = body.Box(name).Stretch({0, pageTop, 0, 0});
    // All four pages fill the same rectangle, so each starts with its canvas off; two left on
    // would draw over each other.
    page.Add<Canvas>().SetEnabled(false);
    return page;
}

/// The last chest of a period is gold, the one before it silver, the others wood.
std::string ChestArt(int index, int count, bool open) {
    // With count 4, index 3 gives gold, 2 silver, 0 and 1 wood. With count 1, index 0 is gold
    // because that test comes first. An index at or past count, as for a chest without a
    // milestone, falls through to wood.
    const char* wood = index == count - 1 ? "gold" : index == count - 2 ? "silver" : "wood";
    return std::string("chests/") + wood + (open ? "_open" : "_closed");
}

/// One milestone chest: it glows and wobbles while it waits, opens and greys once claimed, and its label tells the
/// points it needs.
ClaimableContainer& MilestoneChest(Builder track, int index, int count, float fraction) {
    // Both anchors sit at the same point on the bar's top edge, and the pivot is the slot's bottom
    // centre. A fraction of 0.25 therefore stands the chest a quarter of the way along, whatever
    // the bar's width.
    const Builder slot = track.Box("chest_" + std::to_string(index + 1))
                             .Span({fraction, 1}, {fraction, 1})
                             .Pivot({0.5f, 0})
                             .Size({chestSize.x, chestSize.y + 50});
    slot.Layout().SetAnchoredPosition({0, chestAboveBar});
    // Clear, yet it takes the taps meant for the chest and its label.
    slot.Add<Image>().color = Color::Clear();
    // Added before the chest so that it draws behind it; at 180 against the chest's 124 it shows
    // 28 past either side.
    const Builder glow = slot.Box("glow").Pin(Anchor::Top, {0, 20}).Size(Vec2(chestGlowSide));
    kit::Picture(glow, "ui/glow").color = kit::Palette::gold.WithAlpha(chestGlowAlpha);
    glow.Object().SetActive(false);
    const Builder chest = slot.Box("chest").Pin(Anchor::Top).Size(chestSize);
    Image& art = kit::Picture(chest, ChestArt(index, count, false));
    Text& points = SmallTitle(slot.Box("points").BottomBand(50), "", kit::TextSize::small + 6);

    auto& button = slot.Add<CustomButton>();
    button.targetImage = art;
    button.mainText = points;
    button.onClickAcceptAudioCue = &AudioCueSO::Named("chest_open");
    // The wobble moves the chest and its glow, by their names.
    auto& animator = slot.Add<Animator>();
    animator.controller = &kit::ClipController("stage_chest_wobble");
    // Off until onWaitingToBeClaimed turns it on; the other two handlers turn it off again.
    animator.SetEnabled(false);

    auto& container = slot.Add<ClaimableContainer>();
    container.customButton = button;
    // The handlers outlive this call, so they copy Refs and sprite pointers rather than use the
    // local references. Both sprites are looked up once here, not on every state change.
    const Ref<Image> shownArt = art;
    const Ref<SceneObject> shownGlow = glow.Object();
    const Ref<Animator> wobble = animator;
    const Sprite* closed = &Sprite::Get(ChestArt(index, count, false));
    const Sprite* opened = &Sprite::Get(ChestArt(index, count, true));
    // Each of the three handlers sets the sprite, tint, glow and wobble, so the look comes out
    // right whichever state came before, even a step from claimed back to closed.
    container.onNotYetClaimable.Wire(slot.Object(), [=] {
        shownArt->sprite = closed;
        shownArt->color = Color::White();
        shownGlow->SetActive(false);
        wobble->SetEnabled(false);
    });
    container.onWaitingToBeClaimed.Wire(slot.Object(), [=] {
        shownArt->sprite = closed;
        shownArt->color = Color::White();
        shownGlow->SetActive(true);
        wobble->SetEnabled(true);
    });
    container.onClaimed.Wire(slot.Object(), [=] {
        shownArt->sprite = opened;
        shownArt->color = claimedChestTint;
        shownGlow->SetActive(false);
        wobble->SetEnabled(false);
    });
    return container;
}

/// The period's points in a badge, and the bar they fill with its milestone chests standing on it.
void PointsStrip(Builder page, MissionsPopUpScreen::PeriodTab& tab, const std::vector<int>& required) {
    const Builder strip = page.Box("points").TopBand(pointsHeight);
    kit::Backing(strip, "ui/well");
    const Builder badge = strip.Box("badge").Pin(Anchor::BottomLeft, {20, 16}).Size(Vec2(badgeSide));
    kit::Picture(badge, badgeArt);
    tab.pointsText = &SmallTitle(badge.Box("points").Stretch({10, 30, 10, 30}), "0", kit::TextSize::label);

    const Builder bar =
        strip.Box("bar").Stretch({barLeft, pointsHeight - barFromBottom - barHeight, barRight, barFromBottom});
    kit::Backing(bar, "ui/bar_back");
    tab.pointsFillBar = &kit::BarFill(bar.Box("fill").Stretch(), kit::Palette::gold, 6);
    tab.pointsFillBar->fillAmount = 0;
    tab.pointsBarRect = &bar.Layout();

    auto& group = strip.Add<ClaimableContainerGroup>();
    // The loop runs to four whatever required holds, and the containers join the group in the same
    // order, so the container at index i belongs to milestone i.
    for (int i = 0; i < milestoneChests; ++i) {
        // Chests the title data has no milestone for stand evenly, and stay unused.
        const float points = i < static_cast<int>(required.size())
                                 ? static_cast<float>(required[static_cast<std::size_t>(i)])
                                 : MissionsPopUpScreen::pointsOfFullBar * static_cast<float>(i + 1) / milestoneChests;
        // A milestone at half of pointsOfFullBar gives 0.5. Without milestones the chests get
        // 0.25, 0.5, 0.75 and 1, the last then held to 0.94. The clamp keeps a milestone beyond
        // the full bar from standing off its end.
        const float fraction = std::clamp(points / MissionsPopUpScreen::pointsOfFullBar, 0.0f, 1.0f);
        // The last chest stands inside the bar's end rather than over it.
        const int count = required.empty() ? milestoneChests : static_cast<int>(required.size());
        group.claimableContainers.emplace_back(&MilestoneChest(bar, i, count, std::min(fraction, 0.94f)));
    }
    tab.milestones = group;
}

// Returns an empty list when there is no config; PointsStrip then spaces the chests evenly and
// picks their art as for four milestones. The chests are placed from this list once, while the
// page is being built.
std::vector<int> PointsRequired(bool daily) {
    std::vector<int> points;
    if (const auto& config = MissionManager::Config()) {
        for (const auto& milestone : daily ? config->milestones.daily : config->milestones.weekly) {
            points.push_back(milestone.pointsRequired);
        }
    }
    return points;
}

/// A period's page: its points and chests above the list of its missions.
void PeriodPage(Builder body, const char* name, MissionsPopUpScreen::PeriodTab& tab, bool daily,
                ObjectPoolHeaderCurrencyChannel& badges) {
    const Builder page = Page(body, name);
    tab.canvas = page.Get<Canvas>();
    tab.pointsBadgeSprite = &Sprite::Get(badgeArt);
    // The same channel goes to this period's BadgePool in BuildMissionsPopUp. The pair must match,
    // or the tab would ask the pool that serves the other period.
    tab.badgePoolChannel = &badges;
    PointsStrip(page, tab, PointsRequired(daily));
    tab.scrollView = &kit::ScrollList(page.Box("list").Stretch({0, pointsHeight + 16, 0, 0}), listSpacing).view;
}

struct RowParts {
    Builder row;
    /// The right-hand column, for what the row pays.
    Builder pays;
};

/// What both kinds of row share: the cream card, the picture, the goal, the bar, the claim button and the check
/// that covers a claimed row.
template <class Row>
RowParts RowBase(Builder root, Row& row) {
    // One template serves both row components because they share field names: Row needs iconImage,
    // descriptionText, barFillImage, progressText, claimButton and collectedOverlay.
    root.Size({rowWidth, rowHeight});
    kit::Panel(root, kit::PanelStyle::Cream);
    row.iconImage =
        &kit::Picture(root.Box("icon").Pin(Anchor::Left, {rowInset, 0}).Size(Vec2(iconSide)), "icons/missions");
    // This comes to 178, and the right inset is 220 + 24 = 244, so the description and the bar
    // each have 832 - 178 - 244 = 410 in width.
    const float textLeft = rowInset * 2 + iconSide;
    row.descriptionText =
        &InkText(root.Box("description").Stretch({textLeft, 24, rightColumn + rowInset, 110}), "", kit::TextSize::body);
    row.descriptionText->style.horizontal = HorizontalAlignment::Left;
    // A long mission, or a long language, steps down a size rather than spill a line onto the bar.
    row.descriptionText->style.autoSize = true;
    row.descriptionText->style.minSize = kit::TextSize::small;
    const Builder bar = root.Box("bar").Stretch({textLeft, 130, rightColumn + rowInset, 40});
    kit::Backing(bar, "ui/bar_back");
    row.barFillImage = &kit::BarFill(bar.Box("fill").Stretch(), kit::Palette::green, 6);
    row.progressText = &SmallTitle(bar.Box("progress").Stretch({0, -6, 0, -6}), "", kit::TextSize::small + 4);
    const Builder pays = root.Box("pays").Pin(Anchor::Right, {-rowInset, 0}).Size({rightColumn - rowInset, rowHeight});
    row.claimButton = &kit::ChoiceButton(pays.Box("claim").Pin(Anchor::Bottom, {0, 24}).Size(claimSize),
                                         kit::Tone::Green, MissionsText("mission_claim"));
    row.claimButton->onClickAcceptAudioCue = &AudioCueSO::Named("header_coin_land");
    row.claimButton->Object().SetActive(false);

    // Created after the pays column, so it covers that column too, and with it whatever the row
    // builders add there once RowBase has returned.
    const Builder collected = root.Box("collected").Stretch();
    Veil(collected);
    kit::Picture(collected.Box("check").Pin(Anchor::Left, {rowInset, 0}).Size(Vec2(iconSide)), "icons/check");
    collected.Object().SetActive(false);
    row.collectedOverlay = collected.Object();
    return {root, pays};
}

void BuildMissionRow(Builder root) {
    auto& row = root.Add<MissionItemUI>();
    const RowParts parts = RowBase(root, row);
    const Builder points = parts.pays.Box("points").Pin(Anchor::Top, {0, -22}).Size({rightColumn - rowInset, 70});
    row.pointsIconImage = &kit::Picture(points.Box("badge").Pin(Anchor::Left).Size({70, 70}), badgeArt);
    row.pointsText = &InkText(points.Box("amount").Stretch({80, 0, 0, 0}), "", kit::TextSize::label);
    row.pointsText->style.weight = FontWeight::Black;
    row.pointsText->style.horizontal = HorizontalAlignment::Left;
}

void BuildAchievementRow(Builder root) {
    auto& row = root.Add<MissionAchievementItemUI>();
    const RowParts parts = RowBase(root, row);
    // The gems in a violet frame, their amount beside them.
    const Builder reward = parts.pays.Box("reward").Pin(Anchor::Top, {0, -16}).Size({rightColumn - rowInset, 80});
    auto& slot = reward.Add<RewardSlot>();
    const Builder frame = reward.Box("frame").Pin(Anchor::Left).Size(Vec2(80));
    slot.frameImage = &kit::Backing(frame, "ui/slot_tier4");
    slot.iconImage = &kit::Picture(frame.Box("icon").Stretch(Insets::All(12)), "icons/gem");
    slot.descriptionText = &InkText(reward.Box("amount").Stretch({90, 0, 0, 0}), "", kit::TextSize::label);
    slot.descriptionText->style.weight = FontWeight::Black;
    slot.descriptionText->style.horizontal = HorizontalAlignment::Left;
    row.rewardSlot = slot;
}

/// One day of the login week: a cream card, its number, the slots of what it gives, and the look of its state.
DayClaimableContainerRewards& DayCard(Builder card, int day, int slots) {
    Image& face = kit::Backing(card, "ui/panel_cream");
    face.raycastTarget = true;
    auto& rewards = card.Add<DayClaimableContainerRewards>();
    const Builder glow = card.Box("glow").Stretch({-24, -24, -24, -24});
    kit::Backing(glow, "ui/glow").color = kit::Palette::gold.WithAlpha(chestGlowAlpha);
    // Kept first among the card's children so that the number, slots and ribbon draw over it; its
    // insets of -24 let it show around the card.
    glow.Object().SetSiblingIndex(0);
    glow.Object().SetActive(false);
    Text& title = InkText(card.Box("day").TopBand(70, {10, 16, 10, 0}),
                          kit::SystemText("sys_run_day", std::to_string(day)), kit::TextSize::label);
    title.style.weight = FontWeight::Black;
    // The slots a day does not use are hidden, and those it does stay centred.
    const float width = slots * daySlotSide + (slots - 1) * lastDaySlotGap;
    // One slot makes the row 140 wide and three make it 3 * 140 + 2 * 30 = 480, so the full set
    // just fits and the layout centres a smaller one.
    const Builder row = card.Box("slots").Pin(Anchor::Top, {0, -daySlotsTop}).Size({width, daySlotSide});
    auto& layout = row.Add<RowLayout>();
    layout.spacing = lastDaySlotGap;
    layout.childAlignment = Anchor::Center;
    for (int i = 0; i < slots; ++i) {
        const Builder slot = row.Box("slot_" + std::to_string(i + 1)).Size(Vec2(daySlotSide));
        rewards.itemDisplaySlots.emplace_back(&BuildRewardSlot(slot, true));
    }
    const Builder ribbon = card.Box("claim").BottomBand(62, {20, 0, 20, 14});
    kit::Backing(ribbon, "ui/button_green");
    SmallTitle(ribbon.Box("label").Stretch({0, 0, 0, 8}), MissionsText("mission_claim"), kit::TextSize::small + 6);
    ribbon.Object().SetActive(false);
    const Builder claimed = card.Box("claimed").Stretch();
    Veil(claimed);
    kit::Picture(claimed.Box("check").Place(Anchor::Center, {0, -6}).Size({130, 130}), "icons/check");
    claimed.Object().SetActive(false);

    auto& button = card.Add<CustomButton>();
    button.targetImage = face;
    button.onClickAcceptAudioCue = &AudioCueSO::Named("header_coin_land");
    button.onClickDenyAudioCue = &AudioCueSO::Named("tab_locked");
    auto& container = card.Add<ClaimableContainer>();
    container.customButton = button;
    rewards.claimableContainer = container;
    const Ref<SceneObject> shownGlow = glow.Object();
    const Ref<SceneObject> shownRibbon = ribbon.Object();
    const Ref<SceneObject> shownClaimed = claimed.Object();
    // One function sets all three parts, and each handler keeps its own copy with the Refs inside.
    // Waiting shows the glow and ribbon, done shows the veil and check, and not yet claimable
    // shows none of them, so nothing is left over from the state before.
    const auto look = [=](bool waiting, bool done) {
        shownGlow->SetActive(waiting);
        shownRibbon->SetActive(waiting);
        shownClaimed->SetActive(done);
    };
    container.onNotYetClaimable.Wire(card.Object(), [look] { look(false, false); });
    container.onWaitingToBeClaimed.Wire(card.Object(), [look] { look(true, false); });
    container.onClaimed.Wire(card.Object(), [look] { look(false, true); });
    return rewards;
}

void LoginPage(Builder body, MissionsPopUpScreen& screen, PopUpChannelSO& channel, const Template& summary,
               RewardDisplayBuilder& display) {
    const Builder page = Page(body, "login_page");
    screen.dailyLoginCanvas = page.Get<Canvas>();
    Text& intro = kit::Paragraph(page.Box("intro").TopBand(loginIntroHeight), MissionsText("mission_login_intro"));
    intro.style.autoSize = true;
    intro.style.minSize = kit::TextSize::small;
    intro.style.maxSize = kit::TextSize::body;
    auto& login = page.Add<DailyLoginUI>();
    login.rewardDisplayBuilder = display;
    login.popUpChannelSO = &channel;
    login.itemGrantedSummaryPopUpScreen = &summary;
    const Builder grid = page.Box("days").Stretch({0, loginIntroHeight + 10, 0, 0});
    constexpr int columns = 3;
    for (int i = 0; i < DailyLoginUI::daysInWeek - 1; ++i) {
        const int column = i % columns;
        const int line = i / columns;
        const Builder card =
            grid.Box("day_" + std::to_string(i + 1))
                .Pin(Anchor::TopLeft, {column * (dayCardSize.x + dayGap), -line * (dayCardSize.y + dayGap)})
                .Size(dayCardSize);
        login.days.emplace_back(&DayCard(card, i + 1, 1));
    }
    // The last day takes the whole third line: 700 down, past two lines of 350, and 3 * 288 + 2 *
    // 20 = 904 wide. Its place and its name rely on a seven-day week, with six cards from the loop
    // above.
    const Builder last = grid.Box("day_7")
                             .Pin(Anchor::Top, {0, -2 * (dayCardSize.y + dayGap)})
                             .Size({columns * dayCardSize.x + (columns - 1) * dayGap, dayCardSize.y});
    login.days.emplace_back(&DayCard(last, DailyLoginUI::daysInWeek, lastDaySlots));
    screen.dailyLoginUI = login;
}

/// The pictures of the kinds of mission on their rows.
std::map<MissionAction, const Sprite*> MissionIcons() {
    using enum MissionAction;
    const std::pair<MissionAction, const char*> art[] = {
        {REROLL, "icons/reroll"},
        {KILL_MOBS, "icons/kills"},
        {REVIVE, "icons/heart"},
        {WIN_BATTLE, "icons/swords"},
        {MERGE_ITEM, "icons/plus"},
        {PLAY, "icons/footprints"},
        {LUCKY_GOODTHREE, "icons/clover"},
        {DAYS_SURVIVED, "icons/sunrise"},
        {TENT_SLEEP, "icons/tent"},
        {LOGIN, "icons/calendar"},
        {OPEN_CHEST, "chests/wood_closed"},
        {LEVEL_UP_EQUIPMENT, "icons/arrow_up"},
        {LEVEL_UP_TALENT, "icons/star"},
        {SPEND_HARD_CURRENCY, "icons/gem"},
        {GET_EQUIPMENT_T3, "equipment/vest_ranger"},
        {GET_EQUIPMENT_T4, "equipment/vest_moonplate"},
        {STAGE_COMPLETE, "icons/trophy"},
    };
    // An action without an entry in the table gets no key in the map, so code that looks one up
    // has to allow for a miss.
    std::map<MissionAction, const Sprite*> icons;
    for (const auto& [action, name] : art) icons[action] = &Sprite::Get(name);
    return icons;
}

// The whole flyer is its root: one picture with a HeaderCurrency that points at it, the component
// that BadgePool's pool hands out.
void BuildBadgeFlyer(Builder root) {
    root.Size(badgeFlyerSize);
    Image& image = kit::Picture(root, badgeArt);
    root.Add<HeaderCurrency>().image = &image;
}

// BuildMissionsPopUp and MissionsPopUp both reach this set through Immortal, so they share one
// instance, and the raw pointers to its templates and channels stay valid after a pop-up is
// destroyed.
struct MissionsTemplates {
    // Builders that need a channel are wrapped in lambdas because a template's function takes only
    // the root. Assets is asked when the lambda runs, not when the set is made.
    Template popUp{"missions pop-up", [](Builder root) { BuildMissionsPopUp(root, Assets().popUps); }};
    Template missionRow{"mission row", BuildMissionRow};
    Template achievementRow{"achievement row", BuildAchievementRow};
    Template summary{"missions summary", [](Builder root) { BuildItemGrantedSummaryPopUp(root, Assets().popUps); }};
    Template badge{"mission badge", BuildBadgeFlyer};
    RewardDisplayBuilder loginRewards{"login rewards"};
    // The pools' channels live as long as the process, like every channel.
    ObjectPoolHeaderCurrencyChannel dailyBadges{"daily mission badges"};
    ObjectPoolHeaderCurrencyChannel weeklyBadges{"weekly mission badges"};
};

/// The badges that fly from a claimed row to the bar, over everything else in the pop-up.
void BadgePool(Builder flyers, const char* name, ObjectPoolHeaderCurrencyChannel& channel, const Template& badge) {
    auto& pool = flyers.Box(name).Stretch().Add<ObjectPoolHeaderCurrency>();
    pool.itemTemplate = &badge;
    pool.maxPoolSize = badgesKept;
    pool.channel = &channel;
}

}  // namespace

void BuildMissionsPopUp(Builder root, PopUpChannelSO& channel) {
    MissionsTemplates& templates = Immortal<MissionsTemplates>();
    // Titled by the tab on show.
    auto [screen, parts] = kit::ScreenPopUp<MissionsPopUpScreen>(root, channel, "sys_feature_missions", panelSize);
    const Builder body = parts.body;
    parts.frame.onClosed.Wire(&screen, &MissionsPopUpScreen::OnTouchBackground);
    // The title is made by kit::ScreenPopUp, not here, so it is found by its path. The result is
    // used unchecked, which means a rename in the frame must be followed here.
    screen.titleText = root.Object().FindChild("panel/title")->Find<Text>();
    screen.selectedTabSprite = &Sprite::Get("ui/tab_selected");
    screen.unselectedTabSprite = &Sprite::Get("ui/button_dark");
    // At 60% of the way the curve has reached only 0.1, and it covers the other 0.9 in the last
    // 40%, so the change comes late.
    screen.badgeAnimationFadeOutCurve = Curve::Through({{0, 0}, {0.6f, 0.1f}, {1, 1}});
    screen.missionTemplate = &templates.missionRow;
    screen.missionAchievementTemplate = &templates.achievementRow;
    screen.itemGrantedSummaryPopUpScreen = &templates.summary;
    screen.missionIcons = MissionIcons();
    screen.showRewardTooltip = ShowRewardTooltip;

    const Builder tabs = body.Box("tabs").TopBand(tabsHeight);
    Image* buttons[tabCount];
    for (int i = 0; i < tabCount; ++i) buttons[i] = &TabButton(tabs, tabLooks[i], i, screen);
    screen.dailyLoginTabButtonImage = buttons[0];
    screen.daily.tabButtonImage = buttons[1];
    screen.weekly.tabButtonImage = buttons[2];
    screen.achievementsTabButtonImage = buttons[3];
    ResetTimer(body, screen);

    LoginPage(body, screen, channel, templates.summary, templates.loginRewards);
    PeriodPage(body, "daily_page", screen.daily, true, templates.dailyBadges);
    PeriodPage(body, "weekly_page", screen.weekly, false, templates.weeklyBadges);
    const Builder achievements = Page(body, "achievements_page");
    screen.achievementsCanvas = achievements.Get<Canvas>();
    screen.achievementsScrollView = &kit::ScrollList(achievements.Box("list").Stretch(), listSpacing).view;

    // Added to the root after the panel and its pages, so the badges draw above them. It spans the
    // whole pop-up and lies outside the scroll lists, which lets a badge travel from a row to the
    // bar.
    const Builder flyers = root.Box("badges").Stretch();
    BadgePool(flyers, "daily", templates.dailyBadges, templates.badge);
    BadgePool(flyers, "weekly", templates.weeklyBadges, templates.badge);
}

const Template& MissionsPopUp() {
    return Immortal<MissionsTemplates>().popUp;
}

}  // namespace rm
