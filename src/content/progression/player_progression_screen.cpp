/*
 * Builds the trophy road's sub-menu and the template for one of its steps.
 * BuildPlayerProgressionSubMenu lays out the title, trophy count, scrolling road, side bar and
 * back button, and gives the screen the parts it works with together with the channels it talks
 * through. The road starts empty: the screen gets the step template and the scroll view whose
 * content the steps go into. BuildRewardProgressSlot fills in a RewardProgressSlot in the same
 * way, with placeholder art and empty texts that are set per step.
 */
#include "content/progression/player_progression_screen.h"

#include "content/kit/currency_chip.h"
#include "content/kit/kit.h"
#include "content/kit/list_height.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/slider.h"
#include "engine/core/immortal.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/scroll/scroll_view_player_progression.h"
#include "foundation/widgets/custom_button.h"
#include "ui/actions/action_channel_so.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/progression/player_progression_sub_menu_screen.h"
#include "ui/progression/reward_progress_slot.h"
#include "ui/submenus/sub_menu_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

constexpr int subMenuOrder = 20;
constexpr float headerClearance = 200;
constexpr float titleHeight = 110;
constexpr Vec2 trophyChipSize{300, 80};
constexpr float sideInset = 40;
constexpr float bottomInset = 60;
constexpr Vec2 backSize{130, 130};
constexpr float barWidth = 44;
constexpr float stepSpacing = 24;
constexpr Vec2 stepSize{860, 250};
constexpr float stepSlotSide = 170;
constexpr Vec2 arrowSize{70, 70};
constexpr float trophyWidth = 180;
constexpr float checkSide = 90;
// Passed on as a key; nothing here looks up its text.
const std::string noTrophyToast = "sys_progression_no_trophy";

struct StepTemplate {
    // The step needs no channels, so one template serves the whole road.
    Template step{"reward progress slot", [](Builder root) { BuildRewardProgressSlot(root); }};
};

}  // namespace

void BuildRewardProgressSlot(Builder root) {
    root.Size(stepSize);
    auto& slot = root.Add<RewardProgressSlot>();
    slot.rect = &root.Layout();
    kit::Panel(root, kit::PanelStyle::Cream);
    // Both anchors are on the left edge, so the insets give the strip's sides: from 20 to 180, the
    // negative right inset reaching inwards from that edge.
    const Builder trophies = root.Box("trophies").Span({0, 0}, {0, 1}, {20, 20, -trophyWidth, 20});
    kit::Picture(trophies.Box("icon").TopBand(90, {0, 20, 0, 0}), "icons/trophy");
    Text& needed = kit::Paragraph(trophies.Box("count").BottomBand(70, {0, 0, 0, 20}), "", kit::Surface::Cream);
    needed.style.fontSize = needed.style.maxSize = kit::TextSize::label;
    needed.style.weight = FontWeight::Black;
    slot.trophyAmountText = &needed;

    // On an 860 wide step this box runs from 220 to 820, 40 past the trophies' strip.
    const Builder reward = root.Box("reward").Stretch({trophyWidth + 40, 16, 40, 16});
    slot.arrowLeftImage = &kit::Picture(reward.Box("arrow_left").Pin(Anchor::Left).Size(arrowSize), "icons/arrow_left");
    slot.arrowRightImage =
        &kit::Picture(reward.Box("arrow_right").Pin(Anchor::Right).Size(arrowSize), "icons/arrow_right");
    const Builder frame = reward.Box("slot").Pin(Anchor::Top).Size(Vec2(stepSlotSide));
    slot.slotFrameImage = &kit::Backing(frame, "ui/slot_tier3");
    slot.button = &kit::ChoiceButton(frame.Box("button").Stretch(), kit::Tone::Blue, "");
    // The button lies over the frame to take its clicks; its own picture is made clear so that the
    // frame shows through.
    slot.button->targetImage->color = Color::Clear();
    // The inset is 170 * 0.16 = 27.2 on each side, which leaves an icon of about 116 inside the
    // frame's rim.
    slot.slotItemImage = &kit::Picture(frame.Box("item").Stretch(Insets::All(stepSlotSide * 0.16f)), "icons/gem");
    slot.fxContent = frame.Box("fx").Stretch().Object();
    Text& line = kit::Paragraph(reward.Box("text").BottomBand(50), "", kit::Surface::Cream);
    line.style.fontSize = line.style.maxSize = kit::TextSize::body;
    // Hidden with its text empty, so a step without a line needs no further work.
    line.Object().SetActive(false);
    slot.descriptionText = &line;

    // Built last and over the whole step, so that the half-clear tint dims the trophies and the
    // reward alike.
    const Builder veil = root.Box("collected").Stretch();
    kit::Backing(veil, "ui/panel").color = kit::Palette::creamShade.WithAlpha(0.55f);
    // Moved right by 90, the check centres on 430 + 90 = 520, the middle of the reward's box, and
    // so marks the reward and not the step as a whole.
    kit::Picture(veil.Box("check").Pin(Anchor::Center, {trophyWidth / 2, 20}).Size(Vec2(checkSide)), "icons/check");
    veil.Object().SetActive(false);
    slot.collectedOverlay = veil.Object();
}

const Template& RewardProgressSlotTemplate() {
    return Immortal<StepTemplate>().step;
}

void BuildPlayerProgressionSubMenu(Builder root, const ProgressionChannels& channels) {
    root.Stretch();
    auto& screen = root.Add<PlayerProgressionSubMenuScreen>();
    screen.uniqueID = progressionSubMenuId;
    screen.canvas = &root.Add<Canvas>();
    screen.canvas->sortingOrder = subMenuOrder;
    // The screen is given the channels themselves and not the struct around them: the struct may
    // go after this call, but the channels must outlive the screen.
    screen.subMenuChannelSO = &channels.subMenus;
    screen.actionChannelSO = &channels.actions;
    screen.popUpChannelSO = &channels.popUps;
    screen.toastChannelSO = &channels.toasts;
    screen.toastNoTrophyKey = noTrophyToast;
    screen.rewardSlot = &RewardProgressSlotTemplate();
    // Takes the touches that miss the controls, so that they don't reach what lies under the
    // sub-menu.
    kit::Backing(root.Box("backdrop").Stretch(), "menu/talents_backdrop").raycastTarget = true;

    // The top inset of 200 keeps the page below the header.
    const Builder page = root.Box("page").Stretch({sideInset, headerClearance, sideInset, bottomInset});
    kit::Title(page.Box("title").TopBand(titleHeight), kit::SystemText("sys_progression_title"));
    const Builder count = page.Box("trophies").Pin(Anchor::Top, {0, -titleHeight}).Size(trophyChipSize);
    screen.trophyCountText = kit::Chip(count, "icons/trophy", 0).label;
    screen.trophyCountRectTransform = &count.Layout();

    // The top is 110 + 80 + 20 = 210, below the title and the trophy count; the bottom is 130 + 30
    // = 160, above the back button.
    const Builder road = page.Box("road").Stretch({0, titleHeight + trophyChipSize.y + 20, 0, backSize.y + 30});
    kit::Backing(road, "ui/well");
    // The bar takes 20 to 64 from the road's left edge, and the viewport starts at 74, so a change
    // of barWidth moves both.
    const Builder viewport = road.Box("viewport").Stretch({barWidth + 30, 10, 10, 10});
    viewport.Add<RectMask>();
    // Draws nothing, but gives the viewport a graphic over its whole area, the gaps between the
    // steps included.
    viewport.Add<Image>().color = Color::Clear();
    auto& view = viewport.Add<ScrollViewPlayerProgression>();
    view.horizontal = false;
    // As wide as the viewport and hung from its top, with no height yet, since the steps come
    // later.
    const Builder content =
        viewport.Box("content").Span(Anchor::TopLeft, Anchor::TopRight).Pivot(Anchor::Top).Size({0, 0});
    content.Add<kit::ListHeight>();
    auto& column = content.Add<ColumnLayout>();
    column.spacing = stepSpacing;
    // An 860 wide step with 24 on both sides needs a viewport of 908, or the mask cuts its edges.
    column.padding = Insets::All(stepSpacing);
    column.childAlignment = Anchor::Top;
    view.content = &content.Layout();
    screen.scrollRect = &view;

    const Builder bar = road.Box("bar").Span({0, 0}, {0, 1}, {20, 30, -barWidth - 20, 30});
    kit::Backing(bar, "ui/bar_back");
    const Builder fill = bar.Box("fill").Stretch(Insets::All(6));
    kit::Backing(fill, "ui/bar_fill").color = kit::Palette::gold;
    auto& slider = bar.Add<Slider>();
    slider.fill = &fill.Layout();
    slider.direction = Slider::Direction::BottomToTop;
    // The bar only shows progress; the player can't drag it.
    slider.interactable = false;
    screen.slider = &slider;
    screen.sliderRectTransform = &bar.Layout();

    // Copied into the handler, which outlives this call; `channels` is a reference and may be gone
    // by the time the button is pressed.
    const Ref<SubMenuChannelSO> subMenus = &channels.subMenus;
    kit::IconButton(page.Box("back").Pin(Anchor::BottomLeft).Size(backSize), kit::Tone::Red, "icons/back")
        .onClick.Wire(&screen, [subMenus] { subMenus->RequestPop(); });
}

}  // namespace rm
