#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/json_node.h"
#include "foundation/channels/variables.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "items/item_database.h"
#include "items/item_definition.h"

namespace rm {

/// The game's items as authored in assets/data/items.json: every definition, the tier and category looks they share,
/// and the stats and grades of equipment. It owns all of these for as long as it lives; the game's own copy lives as
/// long as the process, as the registry keeps pointing at it.
///
/// Reading checks what a designer can get wrong: every sprite is drawn from a file that exists, every name and
/// description has an English text, and each tier, category, stat and grade that an item names exists. Checking
/// against the back end's files then makes sure that every item the catalogue, the stores and the reward tables name
/// is defined, as the kind they take it for, and that every set of items a reward table draws from holds one. Each
/// mistake throws a `DataError` that names the file, the field and the item.
///
/// The file:
///
///     "tiers": [{"tier": "T3_1", "name": "tier_t3_1", "frame": "ui/item_frame_t3", "tag": "ui/badge",
///                "color": "#4fa8ff", "quantityFormat": "x{0}", "quantityColor": "#ffffff",
///                "quantityAlignment": "Right"}],
///     "categories": [{"category": "gun", "name": "class_gun", "icon": "equipment/slot_gun"}],   in category order
///     "coreStats": [{"id": "attack_t1", "stat": "attack", "value": 10, "icon": "icons/attack", "label": "..."}],
///     "levelGains": {"attack": 2},
///     "grades": [{"id": "weapon_keen", "description": "...", "stats": ["crit_chance"], "value": 0.03}],
///     "gradePresets": {"weapon": [{"unlockTier": "T2", "grade": "weapon_keen"}]},
///     "items": [{"id": "chest_t1", "category": "chest", "tier": "T1", "stackable": true, "icon": "...",
///                "price": "HC", "reward": "SC", ...}],
///     "equipment": [{"piece": "gun_flare", "category": "gun", "tiers": ["T1", "T2"], "coreStat": "attack",
///                    "grades": "weapon", "special": false}]
///
/// A core stat or a grade may give its modifier's "type" by number: 0 adds (the default), 1 and 2 are the two kinds
/// of percentage. Stats are named as `StatTypes` lists them. An item's name and description are "item_<id>" and
/// "item_<id>_desc" in the "Items" table. An equipment piece becomes one item per tier, "<piece>_t1" and so on, with
/// the art "equipment/<piece>", the core stat "<stat>_t1" and its slot levels' gain from "levelGains". Chests add
/// "fall", "open", "glow" and "freeNotification"; a chest key its "textSprite"; a privilege card the gems of its
/// daily gift, "dailyGems".
class ItemDatabaseFile {
public:
    static constexpr std::string_view itemsFile = "data/items.json";
    static constexpr std::string_view namesTable = "Items";

    /// The game's items, read and checked against the shipped catalogue, stores and title data on first use. A back
    /// end file that is not JSON at all is left for the back end's own start to report.
    static ItemDatabase& Shipped();

    /// Reads and checks the definitions; throws a `DataError` at the first mistake.
    explicit ItemDatabaseFile(const JsonNode& file);
    ItemDatabaseFile(const ItemDatabaseFile&) = delete;
    ItemDatabaseFile& operator=(const ItemDatabaseFile&) = delete;
    ~ItemDatabaseFile();

    /// Requires a definition for every item that the catalogue, the stores and the reward tables of the title data
    /// name, and at least one item for every set a reward table draws from.
    void CheckCovers(const JsonNode& catalog, const JsonNode& stores, const JsonNode& titleData) const;

    ItemDatabase& Database() { return database; }
    /// Null for an id that the file does not define.
    const ItemDefinition* Find(const std::string& id) const;

private:
    void ReadTiers(const JsonNode& list);
    void ReadCategories(const JsonNode& list);
    void ReadStats(const JsonNode& file);
    void ReadGrades(const JsonNode& file);
    void ReadItem(const JsonNode& entry);
    void ReadEquipment(const JsonNode& entry);
    /// The fields every kind shares, and the checks of its art and texts.
    void Fill(ItemDefinition& definition, const JsonNode& entry, Category category, Tier tier);
    void Add(std::unique_ptr<ItemDefinition> definition, const JsonNode& entry);
    void RequireItem(const JsonNode& where, const std::string& id, std::string_view expectedClass) const;

    template <class T>
    T& Own(std::unique_ptr<T> asset) {
        T& kept = *asset;
        owned.push_back(std::move(asset));
        return kept;
    }

    /// Every asset made here, so that they last as long as the definitions that point at them.
    std::vector<std::unique_ptr<DataAsset>> owned;
    ItemSharedDataTier* tiers = nullptr;
    ItemSharedDataCategory* categories = nullptr;
    OrderedMap<std::string, CoreStatPreset*> coreStats;
    OrderedMap<std::string, CustomVariables::IntVariable*> levelGains;
    OrderedMap<std::string, Grade*> grades;
    OrderedMap<std::string, ItemGradesPreset*> gradePresets;
    OrderedMap<std::string, ItemDefinition*> definitions;
    ItemDatabase database{"items"};
};

}  // namespace rm
