#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "foundation/channels/variables.h"
#include "items/authored_reward.h"
#include "items/chest_configuration.h"
#include "items/item_enums.h"
#include "items/item_shared_data.h"
#include "stats/stat_modifier_type.h"
#include "stats/stat_type_modification.h"
#include "stats/stat_type_so.h"

namespace rm {

class AnimationClip;
class Sprite;

/// An item grade's text, and for some grades a stat bonus while the item is worn.
class Grade : public DataAsset {
public:
    using DataAsset::DataAsset;
    /// Localization key.
    std::string description;
};

/// A grade that adds `value` to each listed stat while its item is equipped.
class GradeStatModifier final : public Grade {
public:
    using Grade::Grade;
    std::vector<Ref<StatTypeSO>> statTypes;
    float value = 0;
    StatModifierType type = StatModifierType::ADD;
};

struct GradeTier {
    /// The grade comes with items of this tier and above.
    Tier unlockTier = Tier::T0;
    Ref<Grade> grade;
};

class ItemGradesPreset final : public DataAsset {
public:
    using DataAsset::DataAsset;
    /// In display order.
    std::vector<GradeTier> gradeTiers;
};

/// The stat an equipment item raises, and by how much before slot levels.
class CoreStatPreset final : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// The modifier's value is the core stat at slot level 0, and its type the type the item's modifiers take.
    StatTypeModification coreStatTypeModification;
    const Sprite* statIcon = nullptr;
    std::string statLabelLocalized;

    const StatTypeModification& CoreStatTypeModification() const { return coreStatTypeModification; }
    const Sprite* StatIcon() const { return statIcon; }
    const std::string& StatLabelLocalized() const { return statLabelLocalized; }
};

/// Anything the player can own. The asset's name is the item's id everywhere: in the catalogue, the registry and
/// every owned instance.
class ItemDefinition : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Localization key of the display name.
    std::string nameLocalized;
    /// Localization key of a line or two that says what the item is for.
    std::string descriptionLocalized;
    Category category = Category::resource;
    Tier tier = Tier::T0;
    bool stackable = false;
    Ref<ItemSharedDataTier> itemSharedDataTier;
    /// May be empty.
    Ref<ItemSharedDataCategory> itemSharedDataCategory;
    const Sprite* icon = nullptr;
    /// What a bundle of this item grants.
    CurrencyType virtualCurrencyCodeReward = CurrencyType::None;
    /// What this item is priced in.
    CurrencyType virtualCurrencyCodePrice = CurrencyType::None;

    const std::string& NameLocalized() const { return nameLocalized; }
    const std::string& DescriptionLocalized() const { return descriptionLocalized; }
    Category GetCategory() const { return category; }
    Tier GetTier() const { return tier; }
    bool Stackable() const { return stackable; }
    const Sprite* Icon() const { return icon; }
    CurrencyType VirtualCurrencyCodeReward() const { return virtualCurrencyCodeReward; }
    CurrencyType VirtualCurrencyCodePrice() const { return virtualCurrencyCodePrice; }

    const ItemSharedDataTier::TierData& GetTierData() const { return itemSharedDataTier->GetTierData(tier); }
    /// Null when the definition has no shared category data.
    const ItemSharedDataCategory::CategoryData* GetCategoryData() const;
};

class ItemDefinitionEquipment final : public ItemDefinition {
public:
    using ItemDefinition::ItemDefinition;

    Ref<CoreStatPreset> coreStatPreset;
    /// The S-grade mark.
    bool isSpecialGrade = false;
    Ref<ItemGradesPreset> gradesPreset;
    /// The core stat gained per slot level.
    Ref<CustomVariables::IntVariable> statLevelProgression;

    const Ref<rm::CoreStatPreset>& CoreStatPreset() const { return coreStatPreset; }
    const Ref<CustomVariables::IntVariable>& StatLevelProgression() const { return statLevelProgression; }
    bool IsSpecialGrade() const { return isSpecialGrade; }
    const Ref<ItemGradesPreset>& GradesPreset() const { return gradesPreset; }

    float GetCoreStatValueByLevel(int level) const;
    /// The grade tiers that this item's tier has reached, in list order.
    std::vector<GradeTier> AvailableGrades() const;
};

class ItemDefinitionChest final : public ItemDefinition {
public:
    using ItemDefinition::ItemDefinition;

    /// From the title data "chests_configs", given by the store catalogue at start-up.
    ServerResponseModel::ChestConfiguration chestConfiguration;
    /// Localization key of the notification that the chest is free again.
    std::string freePushNotification;
    /// The look of its opening.
    std::string popUpController;
    std::string interfaceEffect;
    /// The chest's own clips in place of the opening screen's common ones, by the common clip's name: a heavy chest
    /// lands harder. Empty for a chest that opens in the common way.
    std::vector<std::pair<std::string, const AnimationClip*>> openingAnimationOverride;
    const Sprite* containerOpenSpriteFall = nullptr;
    const Sprite* containerOpenSpriteOpen = nullptr;
    Color containerOpenGlowColor;
};

class ItemDefinitionChestKey final : public ItemDefinition {
public:
    using ItemDefinition::ItemDefinition;
    /// The inline sprite tag that stands for the key in texts.
    std::string textSprite;
    const std::string& TextSprite() const { return textSprite; }
};

class ItemDefinitionPrivilegeCard final : public ItemDefinition {
public:
    using ItemDefinition::ItemDefinition;
    AuthoredReward dailyReward;
};

class ItemDefinitionResource final : public ItemDefinition {
public:
    using ItemDefinition::ItemDefinition;
};

class ItemDefinitionSpecial final : public ItemDefinition {
public:
    using ItemDefinition::ItemDefinition;
};

}  // namespace rm
