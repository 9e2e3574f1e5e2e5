/*
 * Builds the item database from one JSON file and checks that the catalogue, stores and title data
 * name only items it defines. The constructor reads in order of dependence: tiers, categories,
 * stats and grades come first, because items and equipment point into them. What it makes is
 * handed to `Own`, and the rest of the code links to it by plain pointer or reference, so those
 * links rely on the file object staying alive. Bad data ends the load through `Fail` at the
 * offending node, and the code after each `Fail` counts on it not returning.
 */
#include "items/item_database_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/anim/animation_clip.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/texts/localization.h"
#include "foundation/authored_art.h"
#include "foundation/constants.h"
#include "platform/asset_files.h"
#include "stats/stat_types.h"

namespace rm {
namespace {

/// Every text is written in English first, so that is where each must be found; other languages may lag behind.
constexpr std::string_view authoredLocale = "en";
constexpr std::string_view catalogFile = "data/title/catalog.json";
constexpr std::string_view storesFile = "data/title/stores.json";
constexpr std::string_view titleDataFile = "data/title/title_data.json";

const Sprite* Art(const JsonNode& name) {
    return &AuthoredArt(name);
}

// A missing key and an explicit null both mean no art; any other value goes through `Art` like a
// required name.
const Sprite* OptionalArt(const JsonNode& entry, std::string_view key) {
    return entry.Has(key) && !entry[key].IsNull() ? Art(entry[key]) : nullptr;
}

/// The common clips of the opening screen that a chest may replace with its own.
constexpr std::array openingClips{std::string_view("chest_fall"), std::string_view("chest_idle"),
                                  std::string_view("chest_open")};

/// A chest's "openingClips": its own clip in place of some of the opening screen's common ones, by their names.
std::vector<std::pair<std::string, const AnimationClip*>> OpeningClips(const JsonNode& entry) {
    std::vector<std::pair<std::string, const AnimationClip*>> clips;
    if (!entry.Has("openingClips")) return clips;
    for (const auto& [common, clip] : entry["openingClips"].Members()) {
        // A misspelt name would otherwise be stored and replace nothing, so it is refused here.
        if (std::ranges::find(openingClips, common) == openingClips.end()) {
            clip.Fail("the opening plays no such clip (it plays chest_fall, chest_idle and chest_open)");
        }
        // Looked for before loading, so that a missing clip is reported at its place in the item
        // file.
        if (!AssetFiles::Exists(fmt::format("animations/{}.json", clip.String()))) {
            clip.Fail(fmt::format("no clip '{}'", clip.String()));
        }
        clips.emplace_back(common, &AnimationClip::Load(clip.String()));
    }
    return clips;
}

/// The key, once it is known to have an English text.
std::string Text(const JsonNode& where, std::string_view table, std::string key) {
    // The text found is thrown away, since only its existence matters. The key comes back so that
    // a caller can check and assign it in one expression; `where` is just the node to blame, as
    // some keys are built from an id and stand nowhere in the file.
    std::string text;
    if (!Localization::TryGetIn(authoredLocale, table, key, {}, text)) {
        where.Fail(fmt::format("no English text for '{}' in the table '{}'", key, table));
    }
    return key;
}

Color ColorOf(const JsonNode& node) {
    const std::optional<Color> color = Color::Parse(node.String());
    if (!color) node.Fail(fmt::format("'{}' is not a colour", node.String()));
    return *color;
}

Tier TierOf(const JsonNode& node) {
    const std::optional<Tier> tier = TierFromName(node.String());
    if (!tier) node.Fail(fmt::format("'{}' is not a tier", node.String()));
    return *tier;
}

Category CategoryOf(const JsonNode& node) {
    const std::optional<Category> category = CategoryFromName(node.String());
    if (!category) node.Fail(fmt::format("'{}' is not a category", node.String()));
    return *category;
}

// Leaving the key out means no currency, while a code that is present but unknown is an error.
CurrencyType CurrencyOf(const JsonNode& entry, std::string_view key) {
    if (!entry.Has(key)) return CurrencyType::None;
    const std::optional<CurrencyType> currency = CurrencyFromCode(entry[key].String());
    if (!currency) entry[key].Fail(fmt::format("'{}' is not a currency", entry[key].String()));
    return *currency;
}

ItemSharedDataTier::TextAlignment AlignmentOf(const JsonNode& entry) {
    using Alignment = ItemSharedDataTier::TextAlignment;
    const std::string name = entry.Get<std::string>("quantityAlignment", "Right");
    if (name == "Left") return Alignment::Left;
    if (name == "Center") return Alignment::Center;
    if (name == "Right") return Alignment::Right;
    // A missing key has already returned as "Right", so the node blamed here exists.
    entry["quantityAlignment"].Fail(fmt::format("'{}' is not Left, Center or Right", name));
}

/// An authored modifier type, by its number; adding is the default.
StatModifierType ModifierType(const JsonNode& entry) {
    const int type = entry.Get<int>("type", 0);
    // Checked before the cast, so that a number below 0 or past the last type cannot become an
    // enumerator.
    if (type < 0 || type > static_cast<int>(StatModifierType::PERCENT_AGGREGATE))
        entry["type"].Fail("no such modifier type");
    return static_cast<StatModifierType>(type);
}

std::vector<std::string> Texts(const JsonNode& list) {
    std::vector<std::string> texts;
    for (const JsonNode& text : list.Items()) texts.push_back(text.String());
    return texts;
}

/// Whether the item carries, for every tag the set names, one of the values allowed for it.
bool Matches(const JsonNode& sets, const ItemDefinition& definition) {
    // Lower-cased to agree with the tier tag that `Item` builds, so a set must write its tiers in
    // lower case to match.
    const std::string tier = [&] {
        std::string name(TierName(definition.tier));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }();
    // Tags narrow the choice together, while the values of one tag are alternatives: a set
    // allowing two tiers and one category takes an item of either tier in that category. A set
    // without tags matches any item.
    for (const auto& [tag, values] : sets.Members()) {
        const std::vector<std::string> allowed = Texts(values);
        const auto allows = [&](std::string_view value) { return std::ranges::find(allowed, value) != allowed.end(); };
        if (tag == "tier" && !allows(tier)) return false;
        if (tag == "category" && !allows(CategoryName(definition.category))) return false;
        if (tag == "special") {
            const auto* equipment = dynamic_cast<const ItemDefinitionEquipment*>(&definition);
            // An item that is not equipment fails here even when "false" is allowed, because it
            // has no "special" tag to compare.
            if (!equipment || !allows(equipment->isSpecialGrade ? "true" : "false")) return false;
        }
    }
    return true;
}

}  // namespace

ItemDatabase& ItemDatabaseFile::Shipped() {
    // The initializer runs on the first call only, and later calls return the same database. The
    // object is built in storage that outlives this function, as the definitions are pointed to
    // from elsewhere.
    static ItemDatabaseFile& shipped = []() -> ItemDatabaseFile& {
        // Stands outside the `try`, so an item file that cannot be read or is wrong does stop the
        // caller.
        auto& file = Immortal<std::optional<ItemDatabaseFile>>().emplace(JsonNode::Load(itemsFile));
        std::optional<JsonNode> catalog, stores, titleData;
        // The three files load together: if one cannot be read, the coverage check is skipped for
        // them all.
        try {
            catalog = JsonNode::Load(catalogFile);
            stores = JsonNode::Load(storesFile);
            titleData = JsonNode::Load(titleDataFile);
        } catch (const DataError&) {
            // The back end reads these again as it starts, and tells the player of a file it cannot read.
            return file;
        }
        // Outside the `try` too, so a reference to an undefined item is not swallowed by the
        // handler above.
        file.CheckCovers(*catalog, *stores, *titleData);
        return file;
    }();
    return shipped.database;
}

ItemDatabaseFile::ItemDatabaseFile(const JsonNode& file) {
    ReadTiers(file["tiers"]);
    ReadCategories(file["categories"]);
    ReadStats(file);
    ReadGrades(file);
    // Plain items go in before equipment, which fixes the order of the database's list.
    for (const JsonNode& entry : file["items"].Items()) ReadItem(entry);
    for (const JsonNode& entry : file["equipment"].Items()) ReadEquipment(entry);
    // Has to come last, once the readers have asked for each member they know.
    file.RejectUnread();
}

ItemDatabaseFile::~ItemDatabaseFile() = default;

const ItemDefinition* ItemDatabaseFile::Find(const std::string& id) const {
    ItemDefinition* const* definition = definitions.Find(id);
    return definition ? *definition : nullptr;
}

// Creates the one tier table that each definition later shares, and fills it from the list.
void ItemDatabaseFile::ReadTiers(const JsonNode& list) {
    tiers = &Own(std::make_unique<ItemSharedDataTier>("item tiers"));
    for (const JsonNode& entry : list.Items()) {
        ItemSharedDataTier::TierData& data = tiers->tierDatas.emplace_back();
        data.tier = TierOf(entry["tier"]);
        data.nameLocalized = Text(entry["name"], namesTable, entry["name"].String());
        data.defaultSlotFrame = Art(entry["frame"]);
        // The store and info frames fall back to the default slot frame, which must therefore be
        // read before them.
        data.storeSlotFrame = entry.Has("storeFrame") ? Art(entry["storeFrame"]) : data.defaultSlotFrame;
        data.infoPopUpFrame = entry.Has("infoFrame") ? Art(entry["infoFrame"]) : data.defaultSlotFrame;
        data.tagSprite = Art(entry["tag"]);
        data.gradeIconColor = ColorOf(entry["color"]);
        data.quantityTextColor = entry.Has("quantityColor") ? ColorOf(entry["quantityColor"]) : Color::White();
        data.quantityTextFormat = entry.Get<std::string>("quantityFormat", "x{0}");
        // Formats a sample quantity of 1 and drops the result, so a bad pattern fails at load and
        // not when a quantity is first shown. The default "x{0}" gives "x1"; "{1}" throws, as
        // there is only one argument.
        try {
            (void)fmt::format(fmt::runtime(data.quantityTextFormat), 1);
        } catch (const fmt::format_error& error) {
            // The default pattern always formats, so reaching this point means the key is present.
            entry["quantityFormat"].Fail(
                fmt::format("'{}' cannot show a quantity: {}", data.quantityTextFormat, error.what()));
        }
        data.quantityTextAlignment = AlignmentOf(entry);
    }
    try {
        // Called by hand once the list is complete; what it rejects is reported at the list as a
        // whole.
        tiers->OnEnable();
    } catch (const std::invalid_argument& error) {
        list.Fail(error.what());
    }
}

void ItemDatabaseFile::ReadCategories(const JsonNode& list) {
    categories = &Own(std::make_unique<ItemSharedDataCategory>("item categories"));
    const std::vector<JsonNode> entries = list.Items();
    // Entry 0 must be the category of value 0, entry 1 that of value 1, and so on, which also
    // rules out gaps and repeats. A list that stops early passes here and is caught in `Fill` when
    // an item needs a category beyond its end.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JsonNode& entry = entries[i];
        // The list is looked up by the category's value, so its order is part of the data.
        if (CategoryOf(entry["category"]) != static_cast<Category>(i)) {
            entry["category"].Fail(fmt::format("expected '{}' at this place", CategoryName(static_cast<Category>(i))));
        }
        auto& name = Own(std::make_unique<ItemClassTypeLocalizationSO>(entry["category"].String()));
        name.classTypeLocalized = {std::string(namesTable), Text(entry["name"], namesTable, entry["name"].String())};
        // The shared data takes only the key of the name, not the object that carries it.
        categories->categoryDatas.push_back({OptionalArt(entry, "icon"), name.classTypeLocalized.key});
    }
}

void ItemDatabaseFile::ReadStats(const JsonNode& file) {
    for (const JsonNode& entry : file["coreStats"].Items()) {
        // Equipment looks a preset up by its stat name followed by a tier suffix, such as
        // "power_t2", so the ids in the file must have that form.
        auto& preset = Own(std::make_unique<CoreStatPreset>(entry["id"].String()));
        preset.coreStatTypeModification.statTypes = {StatTypes::Get(entry["stat"])};
        preset.coreStatTypeModification.statModifier =
            StatModifier(0, entry["value"].Float(), ModifierType(entry), preset.name);
        preset.statIcon = Art(entry["icon"]);
        preset.statLabelLocalized = Text(entry["label"], namesTable, entry["label"].String());
        coreStats.Add(preset.name, &preset);
    }
    for (const auto& [stat, gain] : file["levelGains"].Members()) {
        // One variable is made per stat, and all equipment with that core stat shares it.
        levelGains.Add(stat, &Own(std::make_unique<CustomVariables::IntVariable>("level gain " + stat, gain.Int())));
    }
}

void ItemDatabaseFile::ReadGrades(const JsonNode& file) {
    for (const JsonNode& entry : file["grades"].Items()) {
        const std::string id = entry["id"].String();
        // Set in either branch below: a grade with "stats" becomes a stat modifier, and one
        // without is a plain grade with only a description.
        Grade* grade = nullptr;
        if (entry.Has("stats")) {
            auto& modifier = Own(std::make_unique<GradeStatModifier>(id));
            for (const JsonNode& stat : entry["stats"].Items()) modifier.statTypes.push_back(StatTypes::Get(stat));
            modifier.value = entry["value"].Float();
            modifier.type = ModifierType(entry);
            grade = &modifier;
        } else {
            grade = &Own(std::make_unique<Grade>(id));
        }
        grade->description =
            Text(entry["description"], Constants::LOCALIZATION_TABLE_ITEM_GRADES, entry["description"].String());
        if (grades.Contains(id)) entry["id"].Fail(fmt::format("the grade '{}' is defined twice", id));
        grades.Add(id, grade);
    }
    // Read after the grades, because each preset entry is resolved to a grade by id. Presets
    // naming the same grade share one object.
    for (const auto& [presetId, list] : file["gradePresets"].Members()) {
        auto& preset = Own(std::make_unique<ItemGradesPreset>(presetId));
        for (const JsonNode& entry : list.Items()) {
            Grade* const* grade = grades.Find(entry["grade"].String());
            if (!grade) entry["grade"].Fail(fmt::format("no grade '{}'", entry["grade"].String()));
            preset.gradeTiers.push_back({TierOf(entry["unlockTier"]), *grade});
        }
        gradePresets.Add(presetId, &preset);
    }
}

void ItemDatabaseFile::ReadItem(const JsonNode& entry) {
    const std::string id = entry["id"].String();
    const Category category = CategoryOf(entry["category"]);
    // Only plain items may leave the tier out, which puts them in T0; equipment lists its tiers
    // explicitly.
    const Tier tier = entry.Has("tier") ? TierOf(entry["tier"]) : Tier::T0;
    std::unique_ptr<ItemDefinition> definition;
    // The category chooses the definition's class, and each case reads the members that only this
    // class has.
    switch (category) {
        case Category::chest: {
            auto chest = std::make_unique<ItemDefinitionChest>(id);
            chest->containerOpenSpriteFall = Art(entry["fall"]);
            chest->containerOpenSpriteOpen = Art(entry["open"]);
            chest->containerOpenGlowColor = ColorOf(entry["glow"]);
            chest->openingAnimationOverride = OpeningClips(entry);
            // Optional: without the key the chest's notification text keeps its default.
            if (entry.Has("freeNotification")) {
                chest->freePushNotification =
                    Text(entry["freeNotification"], Constants::LOCALIZATION_TABLE_PUSH_NOTIFICATIONS,
                         entry["freeNotification"].String());
            }
            definition = std::move(chest);
            break;
        }
        case Category::chest_key: {
            auto key = std::make_unique<ItemDefinitionChestKey>(id);
            key->textSprite = entry["textSprite"].String();
            definition = std::move(key);
            break;
        }
        case Category::privilege_card: {
            auto card = std::make_unique<ItemDefinitionPrivilegeCard>(id);
            // A card's daily gift is gems and nothing else.
            const int gems = entry["dailyGems"].Int();
            if (gems <= 0) entry["dailyGems"].Fail("must be above 0");
            // Both ends of the range are the same, so the gift is a fixed amount: 50 gems are
            // written as {50, 50, 1}.
            card->dailyReward.guaranteed.virtualCurrencies.push_back({"HC", {gems, gems, 1}});
            definition = std::move(card);
            break;
        }
        case Category::special: definition = std::make_unique<ItemDefinitionSpecial>(id); break;
        case Category::gloves:
        case Category::gun:
        case Category::vest:
        case Category::helmet:
        case Category::scope:
        // These are listed so that equipment put in the wrong list fails, where the default case
        // would quietly make it a resource.
        case Category::backpack: entry["category"].Fail("equipment is listed under \"equipment\""); break;
        // A category without a case of its own ends up here, so a new one that needs its own class
        // must be added above.
        default: definition = std::make_unique<ItemDefinitionResource>(id); break;
    }
    definition->icon = Art(entry["icon"]);
    // Both keys are derived from the id: "coin" needs "item_coin" and "item_coin_desc" in the
    // names table. Errors are therefore reported at the id.
    definition->nameLocalized = Text(entry["id"], namesTable, "item_" + id);
    definition->descriptionLocalized = Text(entry["id"], namesTable, "item_" + id + "_desc");
    // Filled before `Add`, which takes the definition away.
    Fill(*definition, entry, category, tier);
    Add(std::move(definition), entry);
}

// Turns one entry into a definition per listed tier. The level gain, grade preset and icon are
// resolved once and shared by them all; the core stat differs by tier and is looked up inside the
// loop.
void ItemDatabaseFile::ReadEquipment(const JsonNode& entry) {
    const std::string piece = entry["piece"].String();
    const Category category = CategoryOf(entry["category"]);
    const std::string stat = entry["coreStat"].String();
    CustomVariables::IntVariable* const* gain = levelGains.Find(stat);
    if (!gain) entry["coreStat"].Fail(fmt::format("\"levelGains\" has no '{}'", stat));
    ItemGradesPreset* const* preset = gradePresets.Find(entry["grades"].String());
    if (!preset) entry["grades"].Fail(fmt::format("no grade preset '{}'", entry["grades"].String()));
    const Sprite* icon = nullptr;
    // The exception for missing art is turned into an error at the piece, which also names the
    // path tried.
    try {
        icon = &Sprite::Get("equipment/" + piece);
    } catch (const std::exception& error) {
        entry["piece"].Fail(fmt::format("no art 'equipment/{}': {}", piece, error.what()));
    }
    for (const JsonNode& tierNode : entry["tiers"].Items()) {
        const Tier tier = TierOf(tierNode);
        // The suffix is the tier's value divided by ten: a tier of value 30 gives "_t3", so the
        // piece "rifle" with the core stat "power" becomes "rifle_t3" and uses the preset
        // "power_t3".
        const std::string suffix = fmt::format("_t{}", static_cast<int>(tier) / 10);
        auto equipment = std::make_unique<ItemDefinitionEquipment>(piece + suffix);
        CoreStatPreset* const* core = coreStats.Find(stat + suffix);
        if (!core) tierNode.Fail(fmt::format("no core stat '{}{}'", stat, suffix));
        equipment->coreStatPreset = *core;
        equipment->statLevelProgression = *gain;
        equipment->gradesPreset = *preset;
        equipment->isSpecialGrade = entry.Get<bool>("special", false);
        equipment->icon = icon;
        Fill(*equipment, entry, category, tier);
        // Every tier of a piece shares its name and description.
        equipment->nameLocalized = Text(entry, namesTable, "item_" + piece);
        // Built from the piece without the suffix, unlike the definition's own name.
        equipment->descriptionLocalized = Text(entry, namesTable, "item_" + piece + "_desc");
        Add(std::move(equipment), tierNode);
    }
}

// Sets what plain items and equipment have in common. The tier and category tables must already be
// read, since the definition keeps pointers to them.
void ItemDatabaseFile::Fill(ItemDefinition& definition, const JsonNode& entry, Category category, Tier tier) {
    definition.category = category;
    definition.tier = tier;
    definition.stackable = entry.Get<bool>("stackable", false);
    definition.itemSharedDataTier = tiers;
    definition.itemSharedDataCategory = categories;
    definition.virtualCurrencyCodeReward = CurrencyOf(entry, "reward");
    definition.virtualCurrencyCodePrice = CurrencyOf(entry, "price");
    // The lookups are made only for the exception they throw, and their results are ignored. A
    // tier or category without shared data is thus found at load, with the item's name in the
    // message.
    try {
        tiers->GetTierData(tier);
        categories->GetCategoryData(category);
    } catch (const std::out_of_range& error) {
        entry.Fail(fmt::format("'{}': {}", definition.name, error.what()));
    }
}

void ItemDatabaseFile::Add(std::unique_ptr<ItemDefinition> definition, const JsonNode& entry) {
    // Copied, because the definition is moved away before the id is last used.
    const std::string id = definition->name;
    // Plain items and equipment share this index, so an item called "rifle_t3" clashes with the
    // third tier of a piece called "rifle".
    if (definitions.Contains(id)) entry.Fail(fmt::format("the item '{}' is defined twice", id));
    // Ownership is settled first; the index and the database then refer to the kept object.
    ItemDefinition& kept = Own(std::move(definition));
    definitions.Add(id, &kept);
    database.items.emplace_back(&kept);
}

void ItemDatabaseFile::RequireItem(const JsonNode& where, const std::string& id, std::string_view expectedClass) const {
    const ItemDefinition* definition = Find(id);
    if (!definition) where.Fail(fmt::format("the item '{}' has no definition in assets/{}", id, itemsFile));
    // An empty class accepts any item. Otherwise the category name must match exactly: a record of
    // class "chest" fails if its item is defined as a "gun".
    if (!expectedClass.empty() && CategoryName(definition->category) != expectedClass) {
        where.Fail(
            fmt::format("the item '{}' is a {}, not a {}", id, CategoryName(definition->category), expectedClass));
    }
}

void ItemDatabaseFile::CheckCovers(const JsonNode& catalog, const JsonNode& stores, const JsonNode& titleData) const {
    for (const JsonNode& record : catalog["Catalog"].Items()) {
        // The catalogue states a class for each record, so it is compared with the definition's
        // category as well.
        RequireItem(record["ItemId"], record["ItemId"].String(), record["ItemClass"].String());
    }
    for (const JsonNode& store : stores.Items()) {
        // Store entries are checked by id alone, with no class to compare.
        for (const JsonNode& entry : store["Store"].Items()) RequireItem(entry["ItemId"], entry["ItemId"].String(), {});
    }

    // Reward tables and chest rules lie at many depths of the title data; every one of them is walked.
    std::vector<JsonNode> pending{titleData};
    // Walks the tree with its own stack, so depth costs no recursion. The order of visits affects
    // only which error is met first.
    while (!pending.empty()) {
        const JsonNode node = pending.back();
        pending.pop_back();
        // List elements have no key to test, so they are just queued; any objects among them are
        // examined when their turn comes.
        if (node.IsList()) {
            for (const JsonNode& item : node.Items()) pending.push_back(item);
            continue;
        }
        if (!node.IsObject()) continue;
        for (const auto& [key, value] : node.Members()) {
            // Only an object named "items" is taken as a map from item ids; a list of that name is
            // merely walked.
            if (key == "items" && value.IsObject()) {
                for (const auto& [id, amount] : value.Members()) RequireItem(amount, id, {});
            } else if (key == "keyItemId" && value.IsString() && !value.String().empty()) {
                // An empty id means that the chest takes no key, so it is passed over. Any other
                // must name an item of the key category, not just an existing one.
                RequireItem(value, value.String(), CategoryName(Category::chest_key));
            } else if (key == "sets" && value.IsObject()) {
                // One matching item is enough. A set that matches none could never yield anything,
                // so it is treated as an error in the data.
                const bool matched =
                    std::ranges::any_of(definitions, [&](const auto& entry) { return Matches(value, *entry.second); });
                if (!matched) value.Fail("no item has these tags");
            }
            // Queued even when it was checked above, so that rewards nested deeper inside it are
            // reached too.
            pending.push_back(value);
        }
    }
}

}  // namespace rm
