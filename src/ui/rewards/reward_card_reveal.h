#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "items/item_enums.h"
#include "items/item_shared_data.h"

namespace rm {

class AudioCueForEvent;
class AudioCueSO;
class Image;
class ModularSceneObject;
class Text;

/// The big card that turns over for each reward of a chest. Its colours, glow, particles and sound say the item's
/// rank: common, rare, excellent, epic or legendary, or a plain look for anything without a tier. The setters chain.
class RewardCardReveal final : public Component {
public:
    struct TierConfiguration {
        Color midColor;
        Color highColor;
        Color darkColor;
        /// Off until the reveal plays it.
        Ref<SceneObject> revealParticlesObject;
        Ref<AudioCueSO> revealAudioCueSO;
    };

    Ref<ModularSceneObject> itemSlotNonStackableClean;
    Ref<ModularSceneObject> itemSlotStackable;
    Ref<Text> nameText;
    Ref<Text> classNameText;
    Ref<AudioCueForEvent> audioCueForEvent;
    Ref<Text> tagTierText;
    Ref<Image> tagTierImage;
    Ref<Image> bgImage;
    Ref<Image> bgPatternImage;
    Ref<Image> bgSolidImage;
    Ref<Image> BackFramerImage;
    Ref<Image> glowSoftImage;
    Ref<Image> glowSmallImage;
    Ref<Image> glowBigImage;
    TierConfiguration defaultConfiguration;
    TierConfiguration commonConfiguration;
    TierConfiguration rareConfiguration;
    TierConfiguration excelentConfiguration;
    TierConfiguration epicConfiguration;
    TierConfiguration legendaryConfiguration;

    /// Takes the tier's look for the parts asked, and puts out every tier's particles.
    RewardCardReveal& Initialize(std::optional<Tier> itemTier, bool updateBackgroundColors, bool updateFramerColor,
                                 bool updateGlowColors);
    RewardCardReveal& SetName(std::string text);
    RewardCardReveal& SetClassName(std::string text);
    /// The tier's tag picture and name, shown.
    RewardCardReveal& SetTagTier(const ItemSharedDataTier::TierData& tierData);
    RewardCardReveal& SetTagTier(bool visible);
    RewardCardReveal& PlayRarityRevealParticles();
    RewardCardReveal& PlayRarityRevealAudio();

    ModularSceneObject& GetModularItemSlot(bool isStackable) const;
    void DisableAllModularItemSlots();

    std::optional<Tier> CurrentTier() const { return tier; }
    const TierConfiguration& Configuration() const;

private:
    std::optional<Tier> tier;
};

}  // namespace rm
