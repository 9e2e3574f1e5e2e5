/*
 * Builds the leaderboard's interface from kit pieces: the rank row, the sub-menu with its
 * scrolling list and pinned row, and the reward pop-ups. The builders add a screen or row
 * component, make its child boxes and hand them to its fields, which the component's own code then
 * works with. The same rank row serves the list and the pinned place. The reward pop-ups are
 * registered as templates that carry their build function, and `BuildLeaderboardResult` hands five
 * of them to the result component.
 */
#include "content/leaderboard/leaderboard_screens.h"

#include <deque>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/pop_up_frame.h"
#include "content/kit/screen_pop_up.h"
#include "content/progression/reward_slot_widget.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/widgets/custom_button.h"
#include "ui/leaderboard/leaderboard_fixed_rank_slot_toggler.h"
#include "ui/leaderboard/leaderboard_rank_slot.h"
#include "ui/leaderboard/leaderboard_result.h"
#include "ui/leaderboard/leaderboard_rewards_pop_up_screen.h"
#include "ui/leaderboard/leaderboard_sub_menu_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/progression/reward_slot.h"
#include "ui/submenus/sub_menu_channel_so.h"

namespace rm {
namespace {

/// Sub-menus sort above the tabs' pages and below the pop-ups.
constexpr int subMenuOrder = 20;
/// Clear of the header.
constexpr float headerClearance = 200;
constexpr float titleHeight = 110;
constexpr float timerHeight = 70;
constexpr float sideInset = 60;
// Shared by the list's rows and the pinned row, and counted in the room kept free below the list.
constexpr float rowHeight = 140;
/// The well's width inside its rim and the list's padding.
constexpr float rowWidth = 880;
constexpr float rowInset = 20;
constexpr float rankWidth = 110;
constexpr float avatarSide = 100;
constexpr float scoreWidth = 230;
// Used twice below the list: between the back button and the pinned row, and between that row and
// the list.
constexpr float pinnedGap = 20;
// Passed as a negative inset, so the frame reaches 8 beyond the row on each side.
constexpr float ownFrameWidth = 8;
constexpr Vec2 backSize{130, 130};
constexpr float bottomInset = 60;
constexpr Vec2 rewardsSize{880, 900};
constexpr float rewardSide = 220;
// Two of these and the row's spacing of 40 take 700 of the 784 that the pop-up's body has (880
// less 48 on each side).
constexpr Vec2 buttonSize{330, 130};

const MedalGradient gold{Color::Hex(0xfff0a8), kit::Palette::goldShade};
const MedalGradient silver{Color::Hex(0xffffff), kit::Palette::steel};
const MedalGradient bronze{Color::Hex(0xf6c08f), Color::Hex(0xb9743c)};

/// A rank row in the box, hidden until an entry fills it.
LeaderboardRankSlot& RankRow(Builder box) {
    BuildLeaderboardRankRow(box);
    // Dereferenced without a check, because the line above has just added the component.
    return *box.Object().Find<LeaderboardRankSlot>();
}

// A deque, because adding at its end leaves the earlier elements where they are. `RewardsPopUp`
// returns references into it that the result component keeps, and a vector would break them as it
// grew.
struct RewardTemplates {
    std::deque<Template> popUps;
};

// Adds a template whose build function runs with this channel and title. The function keeps the
// channel by pointer, so the channel must outlive the template, while the key is copied.
const Template& RewardsPopUp(PopUpChannelSO& channel, const std::string& titleKey) {
    PopUpChannelSO* shownOn = &channel;
    return Immortal<RewardTemplates>().popUps.emplace_back(
        "leaderboard rewards " + titleKey,
        [shownOn, titleKey](Builder root) { BuildLeaderboardRewardsPopUp(root, *shownOn, titleKey); });
}

}  // namespace

void BuildLeaderboardRankRow(Builder box) {
    auto& row = box.Add<LeaderboardRankSlot>();
    row.goldPreset = gold;
    row.silverPreset = silver;
    row.bronzePreset = bronze;
    // The player's frame is a gold rim round the stripe, so it lies beneath it.
    const Builder frame = box.Box("own_frame").Stretch(Insets::All(-ownFrameWidth));
    kit::Backing(frame, "ui/rounded").color = kit::Palette::gold;
    frame.Object().SetActive(false);
    // The row keeps the frame's object, so that it can be shown later for the player's own entry.
    row.clientPlayerFrame = frame.Object();
    row.slotImage = &kit::Backing(box.Box("stripe").Stretch(), "ui/rounded");
    // Both anchors are on the left edge, so the negative right inset sets the far side: the box
    // runs from 20 to 130, which is `rankWidth` wide.
    Text& rank = kit::Title(box.Box("rank").Span({0, 0}, {0, 1}, {rowInset, 0, -rankWidth - rowInset, 0}), "");
    // `Title` sets both sizes to 96, so both have to come down to 64; auto-sizing could otherwise
    // grow the text up to the old maximum.
    rank.style.fontSize = rank.style.maxSize = kit::TextSize::heading;
    row.rankText = &rank;
    // Starts at 110 + 2 * 20 = 150, one inset past the rank, and ends at 250.
    const Builder avatar = box.Box("avatar").Pin(Anchor::Left, {rankWidth + rowInset * 2, 0}).Size(Vec2(avatarSide));
    row.avatarImage = &kit::Picture(avatar, "actors/hero");
    // 110 + 100 + 3 * 20 = 270, one inset past the avatar. In a row 880 wide the name then has
    // 380, up to where the score's box begins at 650, and a longer name shrinks to fit, down to
    // the kit's small size.
    const float nameLeft = rankWidth + avatarSide + rowInset * 3;
    Text& name = kit::Title(box.Box("name").Stretch({nameLeft, rowInset, scoreWidth, rowInset}), "");
    name.style.fontSize = name.style.maxSize = kit::TextSize::label;
    name.style.horizontal = HorizontalAlignment::Left;
    row.nameText = &name;
    // Anchored to the right edge, from 230 to 30 inside it, so the score stays in its corner
    // whatever the row's width.
    Text& score =
        kit::Title(box.Box("score").Span({1, 0}, {1, 1}, {-scoreWidth, rowInset, rowInset * 1.5f, rowInset}), "");
    score.style.fontSize = score.style.maxSize = kit::TextSize::label;
    score.style.horizontal = HorizontalAlignment::Right;
    row.scoreText = &score;
    // Nothing counts trophies in this game, so their line stays hidden under the score.
    const Builder trophies = box.Box("trophies").Span({1, 0}, {1, 0.4f}, {-scoreWidth, 0, rowInset * 1.5f, 0});
    row.trophyText = &kit::Title(trophies, "");
    trophies.Object().SetActive(false);
    box.Object().SetActive(false);
}

void BuildLeaderboardSubMenu(Builder root, SubMenuChannelSO& subMenus) {
    root.Stretch();
    auto& screen = root.Add<LeaderboardSubMenuScreen>();
    screen.uniqueID = leaderboardSubMenuId;
    screen.canvas = &root.Add<Canvas>();
    screen.canvas->sortingOrder = subMenuOrder;
    screen.subMenuChannelSO = &subMenus;
    // Every tap lands on the sub-menu, not on the tab beneath it.
    kit::Backing(root.Box("backdrop").Stretch(), "menu/world_backdrop").raycastTarget = true;

    const Builder page = root.Box("page").Stretch({sideInset, headerClearance, sideInset, bottomInset});
    kit::Title(page.Box("title").TopBand(titleHeight), kit::SystemText("sys_leaderboard_title"));
    // The top inset of `titleHeight` puts this band straight under the title, from 110 to 180.
    Text& timer = kit::Paragraph(page.Box("timer").TopBand(timerHeight, {0, titleHeight, 0, 0}), "");
    timer.style.fontSize = timer.style.maxSize = kit::TextSize::label;
    screen.timerText = &timer;

    // 110 + 70 + 20 = 200: title, timer and a gap.
    const float listTop = titleHeight + timerHeight + 20;
    // 130 + 2 * 20 + 140 = 310: back button, gap, pinned row, gap. A change to what stands below
    // the list has to be counted here, or the list runs into it.
    const float listBottom = backSize.y + pinnedGap * 2 + rowHeight;
    const Builder well = page.Box("list").Stretch({0, listTop, 0, listBottom});
    const kit::ListParts list = kit::ScrollList(well, 12);
    screen.scrollRect = &list.view;
    // The rows are made once, up front, and start hidden. `ListHeight` skips hidden rows, so the
    // list scrolls just as far as the rows that are shown.
    for (int i = 0; i < leaderboardRows; ++i) {
        screen.itemSlots.emplace_back(
            &RankRow(list.content.Box("rank_" + std::to_string(i)).Size({rowWidth, rowHeight})));
    }
    // Comes after the list in the same well, so it draws over the rows while it is shown. The
    // screen is given the object to switch.
    const Builder loading = well.Box("loading").Stretch();
    kit::Backing(loading, "ui/panel");
    Text& waiting = kit::Paragraph(loading.Box("text").Stretch(), kit::SystemText("sys_leaderboard_loading"));
    waiting.style.fontSize = waiting.style.maxSize = kit::TextSize::label;
    screen.loadingBackground = loading.Object();

    // Its bottom lies 130 + 20 = 150 up and its top at 290, which leaves a gap of 20 to the list
    // at 310.
    const Builder pinned = page.Box("pinned").BottomBand(rowHeight, {0, 0, 0, backSize.y + pinnedGap});
    auto& toggler = pinned.Add<LeaderboardFixedRankSlotToggler>();
    // Hidden like the list's rows, since `RankRow` switches off the object it builds; `pinned`,
    // which carries the toggler, stays active.
    toggler.fixedLeaderboardRankSlot = &RankRow(pinned.Box("row").Stretch());
    toggler.contentRT = &list.content.Layout();
    // The scroll view sits on the masked box, so its own object's layout is the visible window,
    // while the content's layout is the part that moves.
    toggler.viewportRT = &list.view.Object().Layout();
    screen.leaderboardFixedRankSlotToggler = &toggler;

    // The handler keeps its own copy, since it runs after this function has returned.
    const Ref<SubMenuChannelSO> channel = &subMenus;
    kit::IconButton(page.Box("back").Pin(Anchor::BottomLeft).Size(backSize), kit::Tone::Red, "icons/back")
        .onClick.Wire(&screen, [channel] { channel->RequestPop(); });
}

void BuildLeaderboardRewardsPopUp(Builder root, PopUpChannelSO& channel, const std::string& titleKey) {
    auto [screen, parts] = kit::ScreenPopUp<LeaderboardRewardsPopUpScreen>(root, channel, titleKey, rewardsSize);
    // The frame's `Close` merely hides the pop-up and raises this event, so the close button needs
    // this wire to reach `Continue`, as the green button does directly.
    parts.frame.onClosed.Wire(&screen, &LeaderboardRewardsPopUpScreen::Continue);
    kit::Paragraph(parts.body.Box("text").TopBand(120), kit::SystemText("sys_leaderboard_reward_text"));
    // In a body 694 tall (900 less 150 and 56), raising the slot by 40 puts it between 197 and 417
    // from the top, clear of the text that ends at 120 and the buttons that start at 564.
    screen.rewardSlot = &BuildRewardSlot(parts.body.Box("reward").Pin(Anchor::Center, {0, 40}).Size(Vec2(rewardSide)),
                                         "icons/gems_large");
    const Builder row = kit::ButtonRow(parts.body, buttonSize.y);
    // `<sprite=0>` draws the ad icon registered by `SetInlineGlyphs`. This is a `ChoiceButton`
    // because the screen keeps it and can change or refuse it at run time.
    CustomButton& doubled = kit::ChoiceButton(row.Box("double").Size(buttonSize), kit::Tone::Gold,
                                              "<sprite=0>" + kit::SystemText("sys_leaderboard_double"));
    // Wired to the accepted click, so a refused one does not reach `DoubleUp`.
    doubled.onClickAccept.Wire(&screen, &LeaderboardRewardsPopUpScreen::DoubleUp);
    screen.doubleUpButton = &doubled;
    kit::Button(row.Box("continue").Size(buttonSize), kit::Tone::Green, kit::SystemText("sys_leaderboard_continue"))
        .onClick.Wire(&screen, &LeaderboardRewardsPopUpScreen::Continue);
}

// The five pop-ups differ in their title key alone. The component keeps pointers to the channel
// and the templates, so the channel must outlive it.
void BuildLeaderboardResult(Builder box, PopUpChannelSO& channel) {
    auto& result = box.Add<LeaderboardResult>();
    result.popUpChannelSO = &channel;
    result.goldLeaderboardRewardsPopUpScreen = &RewardsPopUp(channel, "sys_leaderboard_reward_gold");
    result.silverLeaderboardRewardsPopUpScreen = &RewardsPopUp(channel, "sys_leaderboard_reward_silver");
    result.bronzeLeaderboardRewardsPopUpScreen = &RewardsPopUp(channel, "sys_leaderboard_reward_bronze");
    result.top10LeaderboardRewardsPopUpScreen = &RewardsPopUp(channel, "sys_leaderboard_reward_top10");
    result.top100LeaderboardRewardsPopUpScreen = &RewardsPopUp(channel, "sys_leaderboard_reward_top100");
}

}  // namespace rm
