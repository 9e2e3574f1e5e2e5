/*
 * Dresses one card by tier: Initialize stores the tier, and the colours, particles and sound all
 * come from the set that Configuration picks for it. Initialize therefore comes before the two
 * Play methods, which would otherwise use the previous tier or the default look. Names, tag and
 * item slot are set separately and do not depend on the stored tier.
 */
#include "ui/rewards/reward_card_reveal.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/audio/audio_cue_for_event.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_database_file.h"

namespace rm {

RewardCardReveal& RewardCardReveal::Initialize(std::optional<Tier> itemTier, bool updateBackgroundColors,
                                               bool updateFramerColor, bool updateGlowColors) {
    // Stored before the call to Configuration, which reads it.
    tier = itemTier;
    const TierConfiguration& look = Configuration();
    if (updateBackgroundColors) {
        bgImage->color = look.midColor;
        bgPatternImage->color = look.highColor;
        bgSolidImage->color = look.darkColor;
    }
    if (updateFramerColor) BackFramerImage->color = look.highColor;
    if (updateGlowColors) {
        for (Image* glow : {&*glowSoftImage, &*glowSmallImage, &*glowBigImage}) glow->color = look.midColor;
    }
    // All six sets are put out, not just the current one, because the card can be initialized
    // again. Going from T5 to T1, the legendary particles would otherwise stay on behind a common
    // card.
    for (const TierConfiguration* each : {&defaultConfiguration, &commonConfiguration, &rareConfiguration,
                                          &excelentConfiguration, &epicConfiguration, &legendaryConfiguration}) {
        if (each->revealParticlesObject) each->revealParticlesObject->SetActive(false);
    }
    return *this;
}

RewardCardReveal& RewardCardReveal::SetName(std::string text) {
    nameText->SetText(std::move(text));
    return *this;
}

RewardCardReveal& RewardCardReveal::SetClassName(std::string text) {
    classNameText->SetText(std::move(text));
    return *this;
}

RewardCardReveal& RewardCardReveal::SetTagTier(const ItemSharedDataTier::TierData& tierData) {
    tagTierImage->sprite = tierData.tagSprite;
    tagTierText->SetText(Localization::Get(ItemDatabaseFile::namesTable, tierData.nameLocalized));
    // The tag may have been hidden for an earlier reward, so new content turns it on again.
    return SetTagTier(true);
}

RewardCardReveal& RewardCardReveal::SetTagTier(bool visible) {
    tagTierImage->Object().SetActive(visible);
    return *this;
}

RewardCardReveal& RewardCardReveal::PlayRarityRevealParticles() {
    // Particles are optional for each tier; a set without them leaves the card as it is.
    if (const Ref<SceneObject>& particles = Configuration().revealParticlesObject) particles->SetActive(true);
    return *this;
}

RewardCardReveal& RewardCardReveal::PlayRarityRevealAudio() {
    // Sound needs both the player component and a cue in the tier's set; if either is absent the
    // reveal is silent.
    if (audioCueForEvent && Configuration().revealAudioCueSO) {
        audioCueForEvent->PlayOneShotAudioCueAnimator(Configuration().revealAudioCueSO);
    }
    return *this;
}

// Only picks the slot and does not switch it on. The caller shows it, after
// DisableAllModularItemSlots has hidden what the last reward used.
ModularSceneObject& RewardCardReveal::GetModularItemSlot(bool isStackable) const {
    return isStackable ? *itemSlotStackable : *itemSlotNonStackableClean;
}

void RewardCardReveal::DisableAllModularItemSlots() {
    itemSlotNonStackableClean->Object().SetActive(false);
    itemSlotStackable->Object().SetActive(false);
}

// Sub-tiers share the look of their main tier, so T3_2 gives the excellent set and T4_3 the epic
// one, while T6 shares the legendary set with T5. No tier and T0 both end at the default.
const RewardCardReveal::TierConfiguration& RewardCardReveal::Configuration() const {
    if (!tier) return defaultConfiguration;
    switch (*tier) {
        case Tier::T1: return commonConfiguration;
        case Tier::T2: return rareConfiguration;
        case Tier::T3:
        case Tier::T3_1:
        case Tier::T3_2: return excelentConfiguration;
        case Tier::T4:
        case Tier::T4_1:
        case Tier::T4_2:
        case Tier::T4_3: return epicConfiguration;
        case Tier::T5:
        case Tier::T5_1:
        case Tier::T5_2:
        case Tier::T5_3:
        case Tier::T5_4:
        case Tier::T6: return legendaryConfiguration;
        case Tier::T0: break;
    }
    return defaultConfiguration;
}

}  // namespace rm
