/*
 * Builds the full-screen chest opening: the falling chest, the card that turns over for each
 * reward, the counter and the closing summary. BuildOpenContainerScreen makes the screen component
 * first, and the helpers then add their layers and store in it the parts it drives. Control runs
 * both ways between the screen and the animator: clips raise named events that call the screen's
 * methods, and a tap anywhere calls the screen too. The animator is set up last and left off, so
 * building the screen starts nothing.
 */
#include "content/reveals/open_container_screen.h"

#include <string>

#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/reveals/reveal_parts.h"
#include "content/reveals/reward_slot.h"
#include "content/reveals/sparkle_burst.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_cue_for_event.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constants.h"
#include "foundation/modules/modular_scene_object.h"
#include "ui/actions/action_channel_so.h"
#include "ui/chests/open_container_action_screen.h"
#include "ui/rewards/reward_card_reveal.h"
#include "ui/rewards/reward_grant_summary.h"

namespace rm {
namespace {

constexpr Vec2 cardSize{640, 880};
constexpr float chestSide = 560;
// Wide enough for the single and the stacked slot alike, which share one place on the card.
constexpr float cardSlotSide = 340;
constexpr float shadeAlpha = 0.94f;
constexpr int summaryColumns = 6;
// Six slots and the five gaps of 22 between them, so the gaps add 110.
constexpr float summaryWidth = summaryColumns * summarySlotSide + (summaryColumns - 1) * 22;

const AnimatorController& ChestController() {
    // Built once and kept for the whole run, so the animators of later screens can point at the
    // same controller.
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddTrigger("tap");
        // The fall goes over to idling by itself when its clip ends; from there the chest waits
        // for the "tap" trigger.
        built.AddState("Fall", AnimationClip::Load("chest_fall")).AddTransition("Idle").AtEnd();
        built.AddState("Idle", AnimationClip::Load("chest_idle")).AddTransition("Open").OnTrigger("tap");
        built.AddState("Open", AnimationClip::Load("chest_open"));
        // No transition leads out of Open or into CardReveal, so the controller can't get from the
        // chest to a card alone: code has to play that state. This lets it run again for the next
        // card.
        built.AddState("CardReveal", AnimationClip::Load("card_reveal"));
        return built;
    }();
    return controller;
}

Text& Outlined(Builder box, float size) {
    Text& text = kit::Title(box, "");
    // Both sizes are set, so that neither keeps the value kit::Title gave it.
    text.style.maxSize = size;
    text.style.fontSize = size;
    return text;
}

void BuildOpening(Builder root, OpenContainerActionScreen& screen) {
    // On the route, so that the tutorials wait for the opening to end.
    screen.routeId = "chest_opening";
    // Everything of the chest's stage hangs from this one box, so the screen can switch it off as
    // a whole before the cards.
    const Builder opening = root.Box("opening").Stretch();
    screen.actionChestOpeningGO = opening.Object();
    // The rays, the glows and the chest share the centre {0, 40}; to move the chest, move them
    // all. The rays keep this tint, as the screen gets no pointer to them.
    RevealArt(opening.Box("rays").Place(Anchor::Center, {0, 40}).Size(Vec2(760)), "ui/rays").color =
        kit::Palette::gold.WithAlpha(0.45f);
    screen.containerGlowSoftImage =
        &RevealArt(opening.Box("glow_soft").Place(Anchor::Center, {0, 40}).Size(Vec2(760)), "ui/glow");
    screen.containerGlowSoftImage->color = kit::Palette::gold.WithAlpha(0.5f);
    screen.containerGlowBigImage =
        &RevealArt(opening.Box("glow_big").Place(Anchor::Center, {0, 40}).Size(Vec2(700)), "ui/glow");
    screen.containerGlowSmallImage =
        &RevealArt(opening.Box("glow_small").Place(Anchor::Center, {0, 40}).Size(Vec2(520)), "ui/glow");
    // The wooden chest is a starting picture: the screen holds the image and can change it when
    // the clips call for the fall and open sprites.
    screen.containerImage =
        &RevealArt(opening.Box("chest").Place(Anchor::Center, {0, 40}).Size(Vec2(chestSide)), "chests/wood_fall");
}

RewardCardReveal::TierConfiguration Look(Color mid, Color high, Color dark, Builder card, const char* name,
                                         const char* cue) {
    // Each look gets a burst object of its own, named after the tier and already in its colour, so
    // showing a tier means switching one object on. It starts inactive, so no burst shows before
    // that.
    const Builder particles =
        card.Box(std::string("particles_") + name).Place(Anchor::Center).Size(Vec2(10)).Inactive();
    auto& burst = particles.Add<SparkleBurst>();
    burst.color = high;
    return {.midColor = mid,
            .highColor = high,
            .darkColor = dark,
            .revealParticlesObject = particles.Object(),
            .revealAudioCueSO = &AudioCueSO::Named(cue)};
}

void BuildCard(Builder root, OpenContainerActionScreen& screen) {
    // The clips show and hide the holder (so it starts shown, for them to find it), and the summary may switch the
    // card itself off for good. The card rises and fades in rather than growing: the slots and texts on it are drawn
    // for the size they are shown at.
    const Builder holder = root.Box("card_holder").Stretch();
    const Builder card = holder.Box("card").Place(Anchor::Center, {0, 60}).Size(cardSize);
    // Carries the fade: its alpha covers the card and everything on it at once.
    card.Add<CanvasGroup>();
    auto& reveal = card.Add<RewardCardReveal>();
    screen.lootBoxCardReveal = &reveal;
    reveal.audioCueForEvent = &card.Add<AudioCueForEvent>();

    RevealArt(card.Box("rays").Place(Anchor::Center).Size(Vec2(760)), "ui/rays").color =
        Color::White().WithAlpha(0.35f);
    reveal.glowSoftImage = &RevealArt(card.Box("glow_soft").Place(Anchor::Center).Size(Vec2(760)), "ui/glow");
    reveal.glowBigImage = &RevealArt(card.Box("glow_big").Place(Anchor::Center).Size(Vec2(700)), "ui/glow");
    reveal.glowSmallImage = &RevealArt(card.Box("glow_small").Place(Anchor::Center).Size(Vec2(520)), "ui/glow");
    reveal.BackFramerImage = &RevealArt(card.Box("frame").Stretch(), "chests/card_front");
    // The frame must fill the 640 by 880 card exactly, even where its art has other proportions,
    // because the parts below are inset from the card's edges.
    reveal.BackFramerImage->preserveAspect = false;
    reveal.bgImage = &RevealArt(card.Box("bg").Stretch({34, 34, 34, 34}), "ui/rounded", true);
    reveal.bgPatternImage = &RevealArt(card.Box("pattern").Place(Anchor::Center, {0, 110}).Size(Vec2(560)), "ui/rays");
    // This band covers 34 to 284 above the card's bottom edge and backs both texts: the name at
    // 150 to 260 and the class at 84 to 154.
    reveal.bgSolidImage = &RevealArt(card.Box("solid").BottomBand(250, {34, 0, 34, 34}), "ui/rounded", true);

    // The two slots lie on the same spot, so only one should show at a time; the reveal holds both
    // and has to pick. Their place, 380 to 720 above the bottom, is clear of the band under the
    // texts.
    const Builder single = card.Box("slot_single").Place(Anchor::Center, {0, 110}).Size(Vec2(cardSlotSide));
    reveal.itemSlotNonStackableClean = &BuildRewardSlot(single, false);
    const Builder stack = card.Box("slot_stack").Place(Anchor::Center, {0, 110}).Size(Vec2(cardSlotSide));
    reveal.itemSlotStackable = &BuildRewardSlot(stack, true);

    reveal.nameText = &Outlined(card.Box("name").BottomBand(110, {50, 0, 50, 150}), kit::TextSize::heading);
    Text& className = kit::Paragraph(card.Box("class").BottomBand(70, {50, 0, 50, 84}), "");
    className.style.fontSize = kit::TextSize::body;
    reveal.classNameText = &className;

    // The tier's own tag, with its name beside it, over the card's top edge.
    const Builder tag = card.Box("tag").Pin(Anchor::TopLeft, {40, 40}).Size(Vec2(96));
    reveal.tagTierImage = &RevealArt(tag, "ui/badge");
    // The text starts 110 from the badge's left edge, 14 past its width of 96, and ends at 40 +
    // 110 + 420 = 570, inside the card's 640.
    Text& tier =
        Outlined(tag.Box("text").Pin(Anchor::Left, {110, 0}).Pivot(Anchor::Left).Size({420, 96}), kit::TextSize::label);
    tier.style.horizontal = HorizontalAlignment::Left;
    reveal.tagTierText = &tier;

    using namespace kit::Palette;
    // Six looks share three sounds: default and common have the plain one, rare and excellent the
    // second, epic and legendary the third. A new look needs a name of its own, as its particles'
    // box is named after it.
    reveal.defaultConfiguration = Look(panel, cream, panelShade, card, "default", "card_reveal");
    reveal.commonConfiguration = Look(steel, Color::Hex(0xd5dbe8), steelShade, card, "common", "card_reveal");
    reveal.rareConfiguration = Look(green, Color::Hex(0xa6ecab), greenShade, card, "rare", "card_reveal_rare");
    reveal.excelentConfiguration = Look(blue, Color::Hex(0xa9d3ff), blueShade, card, "excellent", "card_reveal_rare");
    reveal.epicConfiguration = Look(violet, Color::Hex(0xeec2ff), violetShade, card, "epic", "card_reveal_epic");
    reveal.legendaryConfiguration = Look(gold, Color::Hex(0xffe49a), goldShade, card, "legendary", "card_reveal_epic");

    // Every card turns over in a flash of white, which its clip fades.
    RevealArt(card.Box("flash").Stretch(), "ui/rounded", true).color = Color::White().WithAlpha(0);
}

void BuildCounter(Builder root, OpenContainerActionScreen& screen) {
    // Hidden at first, like the summary, as there are no cards to count while the chest falls.
    const Builder counter = root.Box("counter").Pin(Anchor::BottomRight, {-60, 300}).Size({150, 200}).Inactive();
    // Lets the counter fade with its picture and number together.
    screen.cardCounterCanvasGroup = &counter.Add<CanvasGroup>();
    RevealArt(counter, "chests/card_back");
    screen.cardCounterText = &Outlined(counter.Box("count").Stretch({10, 40, 10, 40}), kit::TextSize::heading);
}

void BuildSummary(Builder root, OpenContainerActionScreen& screen) {
    // The title ends at 230 + 140 = 370 from the top and the grid starts at 400. Both start hidden
    // and are given to the screen separately, so it must show the two.
    const Builder title = root.Box("you_got").Pin(Anchor::Top, {0, -230}).Size({1000, 140}).Inactive();
    kit::Title(title, Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_reward_yougot"));
    screen.youGotText = title.Object();
    const Builder grid = root.Box("summary").Pin(Anchor::Top, {0, -400}).Size({summaryWidth, 1200}).Inactive();
    screen.lootBoxSummary = &BuildRewardGrid(grid, summaryColumns);
}

void WireClips(Animator& animator, OpenContainerActionScreen& screen) {
    using Screen = OpenContainerActionScreen;
    // The strings must match the event names in the clips, letter for letter: a method renamed on
    // the screen keeps its old string here unless the clips change too.
    animator.Events("SetAnimationFallSprite").Wire(&screen, &Screen::SetAnimationFallSprite);
    animator.Events("SetAnimationOpenSprite").Wire(&screen, &Screen::SetAnimationOpenSprite);
    animator.Events("SetAnimationOpenGlowColor").Wire(&screen, &Screen::SetAnimationOpenGlowColor);
    animator.Events("CanSkipCardReveal").Wire(&screen, &Screen::CanSkipCardReveal);
    // A tap calls this method as well, so it has to cope with being called by the clip and by the
    // player for the same card.
    animator.Events("RevealNextCardOrShowSummary").Wire(&screen, &Screen::RevealNextCardOrShowSummary);
    animator.Events("PlayRevealParticlesByRarityContext").Wire(&screen, &Screen::PlayRevealParticlesByRarityContext);
    animator.Events("PlayRevealAudioByRarityContext").Wire(&screen, &Screen::PlayRevealAudioByRarityContext);
    animator.Events("TryPlaySpecialAnimation").Wire(&screen, &Screen::TryPlaySpecialAnimation);
    // The two chest sounds need nothing from the screen, so they are played right here; without an
    // audio manager the chest is silent.
    animator.Events("ChestLanded").Wire(&screen, [] {
        if (AudioManager::instance) AudioManager::instance->PlayOneShot(&AudioCueSO::Named("chest_thud"));
    });
    animator.Events("ChestOpened").Wire(&screen, [] {
        if (AudioManager::instance) AudioManager::instance->PlayOneShot(&AudioCueSO::Named("chest_open"));
    });
}

}  // namespace

void BuildOpenContainerScreen(Builder root, ActionChannelSO& channel) {
    root.Stretch();
    auto& screen = root.Add<OpenContainerActionScreen>();
    screen.canvas = &root.Add<Canvas>();
    screen.actionChannelSO = &channel;
    screen.preventHeaderButtonsInteraction = true;
    screen.disableBackgroundPattern = true;

    // The whole screen is the one control: it leaves a card, or opens or closes the chest.
    Button& tap = TapAnywhere(root, shadeAlpha);
    // Both handlers hear every tap, whatever is on show, so each has to judge from the screen's
    // state whether the tap is meant for it.
    tap.onClick.Wire(&screen, &OpenContainerActionScreen::RevealNextCardOrShowSummary);
    tap.onClick.Wire(&screen, &OpenContainerActionScreen::OnTouchBackground);

    // The layers are built from back to front over the shade: the chest, the card, the summary,
    // the counter and then the hint.
    BuildOpening(root, screen);
    BuildCard(root, screen);
    BuildSummary(root, screen);
    BuildCounter(root, screen);
    Text& hint = Outlined(root.Box("hint").Pin(Anchor::Bottom, {0, 170}).Size({900, 110}), kit::TextSize::label);
    // Left empty here; the screen writes it to suit the moment.
    screen.guideText = &hint;

    auto& animator = root.Add<Animator>();
    animator.controller = &ChestController();
    // Off until the screen turns it on, so that the chest doesn't start to fall while the screen
    // is still being set up.
    animator.SetEnabled(false);
    screen.animator = &animator;
    // Comes before the animator is first enabled, so that the events of the first clip already
    // find their handlers.
    WireClips(animator, screen);
}

}  // namespace rm
