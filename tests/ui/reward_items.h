/*
 * Builds the item data and bare slot widgets that reward tests draw with. RewardItems fills the
 * tier and category tables first, then points its item definitions at them, and last hands the
 * definitions to a database. AddBareSlot puts together a slot whose modules are found by id, with
 * AddSlotPart making one child for each picture or text. The item registry is static, so one
 * RewardItems should live at a time: both its constructor and its destructor clear it.
 */
#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/builder.h"
#include "engine/text/text.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item.h"
#include "items/item_database.h"
#include "items/item_definition.h"
#include "items/reward_system.h"

namespace rm {

/// A few registered items of each kind a reward shows: the three resources, a stack, single pieces of equipment of
/// several tiers, with the tier and category looks they draw with.
struct RewardItems {
    // Indexed by rank, so there is one name for each whole tier and sub-tiers share it.
    static constexpr const char* tierNames[] = {"tier_t0", "tier_t1", "tier_t2", "tier_t3",
                                                "tier_t4", "tier_t5", "tier_t6"};

    RewardItems() {
        Item::ClearRegistry();
        for (Tier tier : {Tier::T0, Tier::T1, Tier::T2, Tier::T3, Tier::T4, Tier::T5, Tier::T5_4, Tier::T6}) {
            // Dividing by ten drops the sub-tier: T5_4 falls in with T5 at rank 5, and so takes
            // "tier_t5" and "ui/slot_tier5".
            const int rank = static_cast<int>(tier) / 10;
            ItemSharedDataTier::TierData data;
            data.tier = tier;
            data.nameLocalized = tierNames[rank];
            // Rank 0 has no numbered frame and takes the empty slot's picture.
            data.defaultSlotFrame = &Sprite::Get(rank == 0 ? "ui/slot_empty" : "ui/slot_tier" + std::to_string(rank));
            data.tagSprite = &Sprite::Get("ui/ribbon");
            data.gradeIconColor = Color::Hex(0x4fa8ff);
            tiers.tierDatas.push_back(data);
        }
        // Indexed by the category's number, so each category used below must be under 12. Entries
        // that are not filled keep their default values.
        categories.categoryDatas.resize(12);
        // A null sprite means the category has a name but no icon, as for resources, blueprints
        // and guns here.
        categories.categoryDatas[static_cast<int>(Category::resource)] = {nullptr, "class_resource"};
        categories.categoryDatas[static_cast<int>(Category::blueprint)] = {nullptr, "class_blueprint"};
        categories.categoryDatas[static_cast<int>(Category::gloves)] = {&Sprite::Get("equipment/slot_gloves"),
                                                                        "class_gloves"};
        categories.categoryDatas[static_cast<int>(Category::scope)] = {&Sprite::Get("equipment/slot_scope"),
                                                                       "class_scope"};
        categories.categoryDatas[static_cast<int>(Category::gun)] = {nullptr, "class_gun"};
        categories.categoryDatas[static_cast<int>(Category::helmet)] = {&Sprite::Get("equipment/slot_helmet"),
                                                                        "class_helmet"};
        Define(coins, Category::resource, Tier::T0, true, "icons/coin");
        // Set apart from Define, as just the three currency resources carry a code; the blueprint
        // is a resource definition without one.
        coins.virtualCurrencyCodeReward = CurrencyType::SC;
        Define(gems, Category::resource, Tier::T0, true, "icons/gem");
        gems.virtualCurrencyCodeReward = CurrencyType::HC;
        Define(energy, Category::resource, Tier::T0, true, "icons/energy");
        energy.virtualCurrencyCodeReward = CurrencyType::EN;
        Define(blueprint, Category::blueprint, Tier::T2, true, "equipment/blueprint_gloves");
        Define(mittens, Category::gloves, Tier::T1, false, "equipment/gloves_mittens");
        Define(spyglass, Category::scope, Tier::T3, false, "equipment/scope_spyglass");
        Define(moonbeam, Category::gun, Tier::T5_4, false, "equipment/gun_moonbeam");
        moonbeam.isSpecialGrade = true;
        Define(stagHelmet, Category::helmet, Tier::T4, false, "equipment/helmet_stag");
        // Comes after the definitions are filled in, so that the database starts from complete
        // items.
        database.items = {&coins, &gems, &energy, &blueprint, &mittens, &spyglass, &moonbeam, &stagHelmet};
        database.Initialize();
    }
    // The definitions die with this object while the registry lives on, so it is emptied first.
    ~RewardItems() { Item::ClearRegistry(); }
    // A copy's definitions would still point at the tables of the original, and its database at
    // the original's items.
    RewardItems(const RewardItems&) = delete;
    RewardItems& operator=(const RewardItems&) = delete;

    // Fills in what the kinds of item have in common. The localized name is built from the
    // definition's own name, so "gun_moonbeam" becomes "item_gun_moonbeam". The definition keeps
    // the addresses of the two tables, which are members here and so last as long as it does.
    void Define(ItemDefinition& definition, Category category, Tier tier, bool stackable, const char* icon) {
        definition.nameLocalized = "item_" + definition.name;
        definition.category = category;
        definition.tier = tier;
        definition.stackable = stackable;
        definition.itemSharedDataTier = &tiers;
        definition.itemSharedDataCategory = &categories;
        definition.icon = &Sprite::Get(icon);
    }

    ItemSharedDataTier tiers{"tiers"};
    ItemSharedDataCategory categories{"categories"};
    ItemDefinitionResource coins{"resource_sc"};
    ItemDefinitionResource gems{"resource_hc"};
    ItemDefinitionResource energy{"resource_en"};
    ItemDefinitionResource blueprint{"blueprint_gloves"};
    ItemDefinitionEquipment mittens{"gloves_mittens"};
    ItemDefinitionEquipment spyglass{"scope_spyglass"};
    ItemDefinitionEquipment moonbeam{"gun_moonbeam"};
    ItemDefinitionEquipment stagHelmet{"helmet_stag"};
    ItemDatabase database{"items"};
};

/// A part of a bare slot: its module, with the picture or text it fills.
template <class Module, class Part>
Module& AddSlotPart(ModularSceneObject& slot, const char* id) {
    // The same id names the child object and its module, so GetModule("qty") finds the text in the
    // child "qty".
    const Builder part = Builder(slot.Object()).Box(id);
    auto& module = part.Add<Module>(id);
    // The part type decides which field is filled: a Text goes to the module's text, and otherwise
    // an Image goes to its image.
    if constexpr (std::same_as<Part, Text>) {
        module.text = &part.Add<Text>();
    } else {
        module.image = &part.Add<Image>();
    }
    slot.modules.push_back(&module);
    return module;
}

/// The slot widget with every module, in its plainest form.
inline ModularSceneObject& AddBareSlot(Builder box) {
    auto& slot = box.Add<ModularSceneObject>();
    // The frame's module, image and button sit on the slot's own object, unlike the parts below,
    // which get a child each.
    auto& frame = box.Add<GOModuleButton>("slot-frame");
    frame.image = &box.Add<Image>();
    frame.button = &box.Add<Button>();
    slot.modules.push_back(&frame);
    AddSlotPart<GOModuleImage, Image>(slot, "item-icon");
    AddSlotPart<GOModuleImage, Image>(slot, "category-icon");
    AddSlotPart<GOModuleText, Text>(slot, "sub-tier");
    AddSlotPart<GOModuleImage, Image>(slot, "s-grade-icon");
    AddSlotPart<GOModuleText, Text>(slot, "qty");
    return slot;
}

}  // namespace rm
