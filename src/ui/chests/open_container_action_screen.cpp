/*
 * Plays a granted chest as a run of cards and keeps the payment of each in step with what is on
 * screen. OnShow hands the items to the inventory and turns the grant into a display list; the
 * first tap sets the animator's trigger, and from there the clips and further taps call back in to
 * move on. currentDisplayIndex parts the cards already turned from those to come, while
 * currencyAdd holds the turned card's payment until its flight, a skip or the closing takes it.
 * OnTouchBackground passes a tap to the base screen only after EndSequence has set canClose.
 */
#include "ui/chests/open_container_action_screen.h"

#include "engine/anim/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item.h"
#include "items/item_database_file.h"
#include "items/item_slot_renderer.h"
#include "profile/player_information.h"
#include "ui/rewards/reward_card_reveal.h"
#include "ui/rewards/reward_grant_summary.h"
#include "ui/rewards/roll_credit.h"
#include "ui/widgets/guide_pulse.h"

namespace rm {
namespace {

const std::string tapOpenKey = "sys_action_tapopen";
const std::string tapCollectKey = "sys_action_tapcollect";
const std::string tapContinueKey = "sys_action_tapcontinue";
const std::string revealState = "CardReveal";
const std::string tapTrigger = "tap";

std::string SystemText(const std::string& key) {
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key);
}

std::string ItemText(const std::string& key) {
    return Localization::Get(ItemDatabaseFile::namesTable, key);
}

}  // namespace

void OpenContainerActionScreen::OnShow(const std::any& parameter) {
    // A parameter of another type leaves infoParams as it was, since the pointer form of any_cast
    // gives null instead of throwing.
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    if (PlayerInformation::inventory) PlayerInformation::inventory->ApplyItemInstances(infoParams.itemInstances);
    itensGrantedDisplay = RewardGrantSummary::BuildGrantResultRollDisplayList(infoParams.grantResult);
    // Keeps the full count while currentDisplayIndex moves; more than one card brings the counter
    // and the summary.
    totalCards = static_cast<int>(itensGrantedDisplay.size());
    ActionScreen::OnShow(parameter);
    ShowHint(tapOpenKey);
    // The screen is shown again for the next chest, which may open in the common way.
    animator->ClearOverrides();
    if (infoParams.animationOverride) {
        for (const auto& [original, clip] : *infoParams.animationOverride) animator->OverrideClip(original, *clip);
    }
    animator->SetEnabled(true);
}

void OpenContainerActionScreen::OnTouchBackground() {
    if (canClose) {
        ActionScreen::OnTouchBackground();
        return;
    }
    // The full-screen button calls this after every RevealNextCardOrShowSummary, so taps on the
    // cards end here and must not set the trigger again.
    if (clickedToOpen) return;
    clickedToOpen = true;
    if (totalCards > 1) ShowCounter(totalCards);
    // Set although the hint is about to be hidden: CanSkipCardReveal later starts the pulse
    // without choosing a text, so the wording has to be in place by then.
    guideText->SetText(SystemText(tapCollectKey));
    HideHint();
    animator->SetTrigger(tapTrigger);
}

void OpenContainerActionScreen::OnWillDestroy(Completion completion) {
    // Pays before the base class receives the completion and can finish the teardown.
    CreditOutstanding();
    ActionScreen::OnWillDestroy(std::move(completion));
}

void OpenContainerActionScreen::RevealNextCardOrShowSummary() {
    if (!canSkipCardReveal) return;
    // The permission is used up at once, so a second tap does nothing until a clip calls
    // CanSkipCardReveal again.
    canSkipCardReveal = false;
    // Left before its flight: the card still pays, once, and the flight may not pay it again.
    if (currencyAdd) {
        Credit(RollCredit::PlainAdd(*currencyAdd));
        currencyAdd.reset();
        defferedAnimationFunction = nullptr;
    }
    if (currentDisplayIndex < static_cast<int>(itensGrantedDisplay.size())) {
        NextCardReveal();
    } else if (totalCards > 1) {
        ShowSummary();
    } else {
        // A lone card, or an empty grant, has no summary to wait for. The base is called directly
        // because canClose is still false here and this class's own override would swallow the
        // tap.
        ActionScreen::OnTouchBackground();
    }
}

void OpenContainerActionScreen::Close() {
    ActionScreen::OnTouchBackground();
}

void OpenContainerActionScreen::SetAnimationFallSprite() {
    containerImage->sprite = infoParams.spriteFall;
}

void OpenContainerActionScreen::SetAnimationOpenSprite() {
    containerImage->sprite = infoParams.spriteOpen;
}

void OpenContainerActionScreen::SetAnimationOpenGlowColor() {
    for (Image* glow : {containerGlowSoftImage.Get(), containerGlowSmallImage.Get(), containerGlowBigImage.Get()}) {
        glow->color = infoParams.glowColor;
    }
}

void OpenContainerActionScreen::CanSkipCardReveal() {
    canSkipCardReveal = true;
    GuidePulse::Start(guideText->Object());
}

void OpenContainerActionScreen::PlayRevealParticlesByRarityContext() {
    lootBoxCardReveal->PlayRarityRevealParticles();
}

void OpenContainerActionScreen::PlayRevealAudioByRarityContext() {
    lootBoxCardReveal->PlayRarityRevealAudio();
}

void OpenContainerActionScreen::TryPlaySpecialAnimation() {
    // Cards that are neither currency nor energy leave the function empty, and calling an empty
    // std::function throws.
    if (defferedAnimationFunction) defferedAnimationFunction();
}

void OpenContainerActionScreen::NextCardReveal() {
    // The index moves on before the card is shown. With three cards the first reveal leaves it at
    // 1, so the counter below reads 3 - 1 = 2, the cards still to turn. CreditOutstanding relies
    // on this as well: its loop must not meet the current card, whose payment waits in
    // currencyAdd.
    const RollDisplay card = itensGrantedDisplay[currentDisplayIndex++];
    defferedAnimationFunction = nullptr;
    currencyAdd.reset();

    const ItemDefinition& definition = *Item::Get(card.itemID)->Definition();
    const ItemSharedDataCategory::CategoryData* category = definition.GetCategoryData();
    const bool named = category && !category->nameLocalization.empty();
    const ItemSharedDataTier::TierData& tier = definition.GetTierData();

    RewardCardReveal& reveal = *lootBoxCardReveal;
    // The slot depends on whether the item stacks, so the one used by the previous card has to go
    // off before this card's is switched on.
    reveal.DisableAllModularItemSlots();
    ModularSceneObject& slot = reveal.GetModularItemSlot(definition.Stackable());
    slot.Object().SetActive(true);
    if (card.itemType == DisplayType::VIRTUAL_CURRENCY || card.itemType == DisplayType::ENERGY) {
        const Vec3 from = slot.Object().Position();
        currencyAdd = RollCredit::FlyingAdd(std::string(CurrencyCode(definition.VirtualCurrencyCodeReward())),
                                            card.amount, {from.x, from.y}, animationHeaderVisibleSeconds);
        defferedAnimationFunction = [this] {
            // Payment and reset go together: a second call, or one that comes after a skip, finds
            // nothing left to pay.
            if (!currencyAdd) return;
            Credit(*currencyAdd);
            currencyAdd.reset();
        };
    }
    ItemSlotRenderer::Render(slot, definition, card.amount);

    reveal.Initialize(definition.GetTier(), true, true, true)
        .SetName(ItemText(definition.NameLocalized()))
        .SetClassName(named ? ItemText(category->nameLocalization) : std::string());
    if (card.itemType == DisplayType::ITEM) {
        reveal.SetTagTier(tier);
    } else {
        reveal.SetTagTier(false);
    }

    actionChestOpeningGO->SetActive(false);
    HideHint();
    if (totalCards > 1) ShowCounter(static_cast<int>(itensGrantedDisplay.size()) - currentDisplayIndex);
    animator->Play(revealState, 0);
}

void OpenContainerActionScreen::ShowSummary() {
    cardCounterCanvasGroup->Object().SetActive(false);
    lootBoxCardReveal->Object().SetActive(false);
    lootBoxSummary->Object().SetActive(true);
    youGotText->SetActive(true);
    HideHint();
    // Until the display completes canClose stays false, so OnTouchBackground ignores taps during
    // the summary.
    lootBoxSummary->DOAnimatedDisplay(itensGrantedDisplay).OnComplete([this] { EndSequence(); });
}

void OpenContainerActionScreen::EndSequence() {
    ShowHint(tapContinueKey);
    canClose = true;
}

void OpenContainerActionScreen::ShowHint(const std::string& key) {
    guideText->SetText(SystemText(key));
    GuidePulse::Start(guideText->Object());
}

void OpenContainerActionScreen::HideHint() {
    GuidePulse::Stop(guideText->Object());
    guideText->Object().SetActive(false);
}

void OpenContainerActionScreen::ShowCounter(int cards) {
    cardCounterCanvasGroup->Object().SetActive(true);
    cardCounterCanvasGroup->alpha = 1;
    cardCounterText->SetText(std::to_string(cards));
}

void OpenContainerActionScreen::Credit(const PlayerCurrencyInfo::Add& add) {
    if (add.currencyCode == CurrencyCode(CurrencyType::EN)) {
        const bool animate = add.animationSource != PlayerCurrencyInfo::Add::AnimationSource::NONE;
        RollCredit::RechargeEnergy(add.amount, animate, add.animationHeaderVisibleSeconds);
        return;
    }
    PlayerInformation::currencyInfo.AddValue(add);
}

void OpenContainerActionScreen::CreditOutstanding() {
    // The flag makes a repeated teardown harmless to the balance.
    if (creditedOutstanding) return;
    creditedOutstanding = true;
    if (currencyAdd) Credit(RollCredit::PlainAdd(*currencyAdd));
    currencyAdd.reset();
    defferedAnimationFunction = nullptr;
    // With five cards and two turned, the index is 2 and the loop pays entries 2, 3 and 4; entry
    // 1, the current one, was settled by its flight or just above.
    for (std::size_t i = currentDisplayIndex; i < itensGrantedDisplay.size(); ++i) {
        RollCredit::CreditWithoutAnimation(itensGrantedDisplay[i]);
    }
    // At the end of the list, a late RevealNextCardOrShowSummary finds no card to turn and so
    // builds no new payment.
    currentDisplayIndex = static_cast<int>(itensGrantedDisplay.size());
}

}  // namespace rm
