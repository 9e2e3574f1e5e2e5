/*
 * Builds the run's end screen as one tree of boxes and hands StageOverUI pointers to the parts it
 * drives: canvas, texts, glow, victory ribbon, loot grid, buttons and animator. The canvas and the
 * animator start disabled and the parts that depend on the outcome start inactive, so a freshly
 * built screen stays out of sight. From there control runs both ways: the screen plays states that
 * bear its own constants' names, and events in the clips call back into the screen and the
 * defeat's sound. Taps on the buttons reach the screen too, the doubling one by way of the ad
 * component.
 */
#include "content/gameplay/stage_over_screen.h"

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/kit/screen_pop_up.h"
#include "content/reveals/reward_slot.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/image.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/channels/game_event.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "runui/stage_over_ui.h"
#include "services/ads/rewarded_video_ad_component.h"
#include "ui/rewards/reward_grant_summary.h"

namespace rm {
namespace {

constexpr int sortingOrder = 80;
constexpr float shadeAlpha = 0.94f;
// The rays, the glow and both ribbons are centred on this height and the chapter's name is
// measured from it, at 480 + 260 = 740 over the screen's middle. Moving it moves the whole header,
// while the kills and the loot keep heights of their own.
constexpr float headerHeight = 480;
constexpr float raysSide = 1000;
constexpr float glowSide = 820;
constexpr Vec2 ribbonSize{760, 170};
/// The chapter's name stands this far over the ribbon's middle, at every shape, rather than at the screen's top.
constexpr float chapterAboveRibbon = 260;
/// The victory ribbon lands from this size, stamped down to its own.
constexpr float stampStartScale = 2.2f;
constexpr Vec2 killsSize{380, 100};
constexpr float killsHeight = 290;
constexpr float lootTitleHeight = 110;
/// Two rows of rewards, which a run's loot seldom passes; a shorter loot sits in the middle.
constexpr Vec2 lootSize{920, 420};
// The loot's middle. With a height of 420 its well reaches from -320 up to 100, and the title's
// 110 on top of that ends at 210, under the kills' pill, whose lower edge is at 290 - 50 = 240.
constexpr float lootHeight = -110;
constexpr int lootColumns = 5;
/// A loss with nothing to carry home fills the loot's place with the camp and a word to go on.
constexpr float consolationHeight = -60;
// The picture's 300 at the top and the text's 170 at the bottom leave a gap of 50 between them.
constexpr Vec2 consolationSize{860, 520};
constexpr float consolationPictureSide = 300;
constexpr Vec2 consolationTextSize{860, 170};
constexpr Vec2 buttonSize{420, 150};
// The buttons' lower edge over the screen's foot. Their tops come to 180 + 150 = 330, and the
// footer's panel is 180 + 150 + 60 + 60 = 450 high with 60 of it below the edge, so its top shows
// at 390, 60 over the buttons.
constexpr float buttonsHeight = 180;
/// The footer's panel runs on past the screen's edges, so that only its rounded top shows.
constexpr float footerOverhang = 60;
constexpr float footerAbove = 60;
const std::string doubleLootPlacement = "end_run_double_loot";

// One controller, built on the first call and shared by every end screen after it. The states take
// their names from StageOverUI's constants, so the names it plays and the names registered here
// can't drift apart. A win and a loss have first steps of their own and share the loot's clip for
// the second.
const AnimatorController& EndRunController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState("Idle", AnimationClip::Load("end_run_idle"));
        built.AddState(StageOverUI::winStep1, AnimationClip::Load("end_run_win"));
        built.AddState(StageOverUI::winStep2, AnimationClip::Load("end_run_loot"));
        built.AddState(StageOverUI::loseStep1, AnimationClip::Load("end_run_lose"));
        built.AddState(StageOverUI::loseStep2, AnimationClip::Load("end_run_loot"));
        return built;
    }();
    return controller;
}

// Makes a hidden ribbon with its text. Both outcomes' ribbons get the same place and size, so they
// lie on top of each other and only one should be active at a time.
Builder Header(Builder root, const char* name, std::string_view ribbon, const std::string& textKey) {
    const Builder header = root.Box(name).Place(Anchor::Center, {0, headerHeight}).Size(ribbonSize);
    kit::Backing(header, ribbon);
    // The insets leave the text 760 - 240 = 520 by 170 - 78 = 92, clear of the ribbon's ends; the
    // heading size is only the upper limit.
    kit::Title(header.Box("text").Stretch({120, 18, 120, 60}), kit::SystemText(textKey)).style.maxSize =
        kit::TextSize::heading;
    header.Object().SetActive(false);
    return header;
}

/// Shown by the loss's clip, and hidden again by the loot's when a loss has loot to show.
void Consolation(Builder root) {
    // No field of the screen points at this box, so its name is what the clips have to find it by;
    // renaming it here means renaming it there.
    const Builder box = root.Box("consolation").Place(Anchor::Center, {0, consolationHeight}).Size(consolationSize);
    kit::Picture(box.Box("camp").Pin(Anchor::Top).Size(Vec2(consolationPictureSide)), "icons/tent");
    kit::Paragraph(box.Box("text").Pin(Anchor::Bottom).Size(consolationTextSize),
                   kit::SystemText("sys_endrun_defeat_hint"));
    box.Object().SetActive(false);
}

// Adds the footer and the two buttons, both inactive, and gives the screen their objects so that
// it can show each when it applies.
Builder Buttons(Builder root, StageOverUI& screen) {
    // The buttons stand on a panel of their own, which hides the run's buttons beneath them.
    kit::Panel(root.Box("footer")
                   .Pin(Anchor::Bottom, {0, -footerOverhang})
                   .Size({Screen::canvasWidth + 2 * footerOverhang,
                          buttonsHeight + buttonSize.y + footerAbove + footerOverhang}));
    const Builder row = kit::ButtonRow(root.Box("bottom").BottomBand(buttonsHeight + buttonSize.y), buttonSize.y);
    row.Layout().SetAnchoredPosition({0, buttonsHeight});

    const Builder adButton = row.Box("double").Size(buttonSize);
    auto& ad = adButton.Add<RewardedVideoAdComponent>();
    ad.placementId = doubleLootPlacement;
    ad.adRequestOptions = {.Primary = AdType::Rewarded, .AllowFallback = false};
    // The reward hangs on the ad being watched, not on the tap: the button calls WatchAd, and only
    // OnAdWatched goes on to the screen. Wiring the button to the screen directly would give the
    // loot away without the ad.
    ad.OnAdWatched.Wire(&screen, &StageOverUI::OnRewardedVideoAdRewarded);
    kit::Button(adButton, kit::Tone::Gold, kit::SystemText("sys_endrun_double"))
        .onClick.Wire(&ad, &RewardedVideoAdComponent::WatchAd);
    adButton.Object().SetActive(false);
    screen.rewardedAdComponent = adButton.Object();

    const Builder home = row.Box("home").Size(buttonSize);
    kit::Button(home, kit::Tone::Blue, kit::SystemText("sys_endrun_home"))
        .onClick.Wire(&screen, &StageOverUI::ToMainMenu);
    home.Add<SceneObjectTarget>().SetId(stageOverHomeTarget);
    home.Object().SetActive(false);
    screen.homeButton = home.Object();
    return row;
}

}  // namespace

// The screen keeps the addresses of `popUps`, `revivePopUp` and `didNotRevive`, so all three must
// outlive it.
StageOverUI& BuildStageOverScreen(Builder root, PopUpChannelSO& popUps, const Template& revivePopUp,
                                  GameEvent& didNotRevive) {
    root.Stretch();
    auto& screen = root.Add<StageOverUI>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    // Off until the end of the run; the shade below would otherwise cover the run from its first
    // moment.
    canvas.SetEnabled(false);
    screen.canvas = &canvas;
    screen.popUpChannelSO = &popUps;
    screen.reviveAdPopUp = &revivePopUp;
    screen.OnPlayerDidNotRevive = &didNotRevive;
    screen.victoryGlowColor = kit::Palette::gold.WithAlpha(0.8f);
    screen.defeatGlowColor = kit::Palette::blue.WithAlpha(0.45f);
    screen.victoryStampAudio = &AudioCueSO::Named("victory_stamp");
    screen.buttonClickAccept = &AudioCueSO::Named("ui_click");
    // The run stays faintly there behind, and takes no taps.
    root.Add<Image>().color = kit::Palette::panelShade.WithAlpha(shadeAlpha);

    Image& rays =
        kit::Picture(root.Box("rays").Place(Anchor::Center, {0, headerHeight}).Size(Vec2(raysSide)), "ui/rays");
    rays.color = Color::White().WithAlpha(0.25f);
    // Only a win shines.
    rays.Object().SetActive(false);
    screen.glowBGImage =
        &kit::Picture(root.Box("glow").Place(Anchor::Center, {0, headerHeight}).Size(Vec2(glowSide)), "ui/glow");

    // Empty here, as is the kill count below: the screen fills both through the pointers it is
    // given.
    Text& chapter = kit::Title(
        root.Box("chapter").Place(Anchor::Center, {0, headerHeight + chapterAboveRibbon}).Size({900, 120}), "");
    chapter.style.maxSize = kit::TextSize::heading;
    screen.chapterNameText = &chapter;

    const Builder victory = Header(root, "victory", "ui/ribbon_gold", "sys_endrun_victory");
    // The size the stamp starts from has to be set on the object itself, as it is what shows if
    // the ribbon appears before the clip has moved its scale.
    victory.Object().SetLocalScale(stampStartScale);
    screen.victoryLabel = victory.Object();
    Header(root, "defeat", "ui/ribbon_steel", "sys_endrun_defeat");
    Consolation(root);

    const Builder kills = root.Box("kills").Place(Anchor::Center, {0, killsHeight}).Size(killsSize);
    kit::Backing(kills, "ui/pill");
    Text& killCount = kit::Title(kills.Box("count").Stretch({30, 8, 30, 8}), "");
    killCount.style.maxSize = kit::TextSize::label;
    screen.killCountText = &killCount;

    const Builder loot = root.Box("loot").Place(Anchor::Center, {0, lootHeight}).Size(lootSize);
    kit::Title(loot.Box("title").Pin(Anchor::Top, {0, lootTitleHeight}).Size({600, lootTitleHeight}),
               kit::SystemText("sys_endrun_loot"))
        .style.maxSize = kit::TextSize::heading;
    const Builder well = kit::Panel(loot.Box("well").Stretch(), kit::PanelStyle::Dark);
    const Builder grid = well.Box("grid").Stretch({40, 40, 40, 40});
    // The well less its insets is 840 by 340, which gives five columns 168 each and two rows 170
    // each.
    screen.rewardGrantSummary = &BuildRewardGrid(grid, lootColumns);
    // BuildRewardGrid has to run first, since it is what puts the GridLayout on this box.
    grid.Get<GridLayout>().childAlignment = Anchor::Center;
    loot.Object().SetActive(false);

    Buttons(root, screen);

    auto& animator = root.Add<Animator>();
    animator.controller = &EndRunController();
    // Keeps the screen moving even when the game's time is slowed or stopped.
    animator.unscaledTime = true;
    animator.SetEnabled(false);
    // The event names here must match those in the clips letter for letter, as they are joined by
    // string alone.
    animator.Events("ShowVictoryLabel").Wire(&screen, &StageOverUI::ShowVictoryLabel);
    // A loss has no stamp to sound with; its toll comes as the ribbon drops.
    auto& defeatSting = root.Add<AudioCue>();
    defeatSting.SetAudioCue(&AudioCueSO::Named("defeat_sting"));
    animator.Events("PlayDefeatSting").Wire(defeatSting, &AudioCue::PlayAudioCue);
    screen.animator = &animator;
    return screen;
}

}  // namespace rm
