#include "content/gameplay/day_event_screen.h"

#include "content/gameplay/casino_button.h"
#include "content/gameplay/casino_luck_animator.h"
#include "content/gameplay/choice_panel.h"
#include "content/gameplay/day_event_tuning.h"
#include "content/kit/kit.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/constants.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/pressable_button.h"
#include "runui/choice_event_ui.h"
#include "runui/day_event_main_ui.h"
#include "runui/dots_text_animator.h"
#include "runui/expedition_outcome_event_ui.h"
#include "runui/expedition_scavenge_event_ui.h"
#include "runui/idle_detector.h"
#include "runui/sleep_event_ui.h"

namespace rm {
namespace {

constexpr float panelHeight = dayEventPanelHeight;
/// How far the panel's frame runs on past the screen's edges, so that only its rounded top shows.
constexpr float overhang = 60;
/// As tall as the mock-up's buttons, which leaves the backpack's staging row clear above the slot.
constexpr Vec2 buttonSlot{820, 170};
/// A choice takes the advance button's place, which hides while it shows.
constexpr float choicesY = DayEventMainUI::shownButtonY;
constexpr Vec2 choicesSize{1000, 200};
/// Down to just above a choice's chip, so that no empty band lies between the log and the buttons; nearly as wide as
/// the screen, so that the longest lines keep to their cards.
constexpr Vec2 tabSize{1040, 766};
constexpr float tabTop = -44;
constexpr Vec2 handSize{190, 190};
constexpr Vec2 handOffset{250, -70};
constexpr Vec2 confirmSize{600, 200};
/// Above the backpack screen, which opens over this one.
constexpr int overBackpackSortingOrder = 30;

const AnimatorController& HandController() {
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState("Hand_Control_Pointing_NOBG", AnimationClip::Load("idle_hand_pointing"));
        return built;
    }();
    return controller;
}

/// One casino button in its frame, which slides it between the shown and the hidden height.
PressableButton& ButtonInFrame(Builder panel, const char* name, float y, PressableButtonConfig& look) {
    const Builder frame = panel.Box(std::string(name) + "_frame").Place(Anchor::Bottom, {0, y}).Size(buttonSlot);
    return BuildCasinoButton(frame.Box(name).Place(Anchor::Center).Size(buttonSlot), look);
}

/// The pointing hand over the button slot, shown at the idle hint's hand step.
Animator& BuildIdleHand(Builder panel) {
    const Builder hint = panel.Box("idle_hand")
                             .Place(Anchor::Bottom, {handOffset.x, DayEventMainUI::shownButtonY + handOffset.y})
                             .Size(handSize)
                             .Inactive();
    kit::Picture(hint.Box("ring").Stretch().Scale(0), "effects/ring");
    kit::Picture(hint.Box("hand").Stretch(), "ui/hand");
    Animator& animator = hint.Add<Animator>();
    animator.controller = &HandController();
    return animator;
}

/// The sliding frame of the day log: a sunken well whose "log" box takes the log's template. The panel's backing
/// rides on it, so that when a fight sinks the tab below the screen's foot the whole panel goes with it and the
/// road is clear.
RectLayout& BuildLogTab(Builder panel) {
    const Builder tab = panel.Box("log_tab").Pin(Anchor::Top, {0, tabTop}).Size(tabSize);
    kit::Panel(tab.Box("backing")
                   .Pin(Anchor::Top, {0, -tabTop})
                   .Size({Screen::canvasWidth + 2 * overhang, panelHeight + overhang}));
    kit::Backing(tab.Box("well").Stretch(), "ui/well");
    tab.Box("log").Stretch(Insets::All(20));
    return tab.Layout();
}

/// The scavenge's panel: the confirm button that ends the packing, on a canvas of its own above the backpack.
ExpeditionScavengeEventUI& BuildScavengePanel(Builder box) {
    ExpeditionScavengeEventUI& scavenge = box.Add<ExpeditionScavengeEventUI>();
    Canvas& canvas = box.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = overBackpackSortingOrder;
    scavenge.itemContainerBagSprite = &Sprite::Get("props/crate");
    scavenge.itemContainerOpenAudioCue = &AudioCueSO::Named("chest_open");
    // The tab keeps its place under the open backpack: risen, it would hide the hero above the bag.
    scavenge.bagTabAnchorPos = tabTop;
    const Builder confirm =
        box.Box("confirm").Place(Anchor::Bottom, {0, DayEventMainUI::shownButtonY}).Size(confirmSize).Inactive();
    std::string caption;
    Localization::TryGet(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_button_scavenge_confirm", {}, caption);
    CustomButton& button = kit::ChoiceButton(confirm, kit::Tone::Green, caption);
    button.onClickAcceptAudioCue = &AudioCueSO::Named("ui_click");
    button.onClickAccept.Wire(&scavenge, &ExpeditionScavengeEventUI::Confirm);
    scavenge.confirmButton = &button;
    return scavenge;
}

}  // namespace

DayEventMainUI& BuildDayEventScreen(Builder canvas) {
    const Builder panel = canvas.Box("day_event")
                              .Span(Anchor::BottomLeft, Anchor::BottomRight)
                              .Pivot(Anchor::Bottom)
                              .Size({0, panelHeight});
    DayEventMainUI& screen = panel.Add<DayEventMainUI>();
    IdleDetector& detector = panel.Add<IdleDetector>();
    screen.idleDetector = &detector;
    screen.tabRT = &BuildLogTab(panel);
    screen.choiceEventUI =
        &BuildChoicePanel(panel.Box("choices").Place(Anchor::Bottom, {0, choicesY}).Size(choicesSize));

    PressableButton& advance = ButtonInFrame(panel, "advance", DayEventMainUI::shownButtonY, CasinoLookGold());
    screen.advancePressableButton = &advance;
    screen.advanceFramer = &advance.Object().Parent()->Layout();
    screen.advanceDotsTextAnimator = &BuildCasinoButtonDots(advance);
    PressableButton& action = ButtonInFrame(panel, "action", DayEventMainUI::hiddenButtonY, CasinoLookGreen());
    screen.actionPressableButton = &action;
    screen.actionPressableButtonFramer = &action.Object().Parent()->Layout();
    screen.pressableButtonConfigGreen = &CasinoLookGreen();
    screen.pressableButtonConfigRed = &CasinoLookRed();

    const Builder luck =
        panel.Box("casino_luck").Place(Anchor::Bottom, {0, DayEventMainUI::shownButtonY}).Size(buttonSlot);
    screen.casinoButtonAnimator = &BuildCasinoLuckAnimator(luck);
    screen.casinoButtonAnimatorCanvas = &luck.Get<Canvas>();
    detector.handAnim = &BuildIdleHand(panel);

    screen.expeditionScavengeEventUI = &BuildScavengePanel(panel.Box("scavenge_panel").Stretch().Inactive());
    screen.expeditionOutcomeEventUI = &panel.Box("outcome_panel").Add<ExpeditionOutcomeEventUI>();
    screen.sleepEventUI = &panel.Box("sleep_panel").Add<SleepEventUI>();

    const DayEventTuning& tuning = DayEventTuning::Shipped();
    tuning.ApplyTo(screen);
    tuning.ApplyTo(detector);
    return screen;
}

}  // namespace rm
