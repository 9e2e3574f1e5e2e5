/*
 * Reads the hero's base stats and the talent tree from their JSON files into objects the caller
 * owns. LoadTalentTree builds each tier through TierOf, which in turn makes the checkpoint's
 * reward and talent; those two are kept in process-long stores, and the tier only refers to them.
 * Checks within one entry sit in the small readers, while the rules that span tiers sit in
 * LoadTalentTree. Both loaders reject unread fields only after everything has been asked for.
 */
#include "content/hero_progress.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/records/talent_config.h"
#include "backend/records/talent_data.h"
#include "engine/assets/json_node.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "items/authored_reward.h"
#include "stats/stat_container_so.h"
#include "stats/stat_type_so.h"
#include "stats/stat_types.h"

namespace rm {
namespace {

using ServerResponseModel::TalentConfig;

constexpr const char* heroFile = "data/hero.json";
constexpr const char* talentFile = "data/talents.json";
constexpr const char* talentTable = "Talents";
/// Below this a tier would be bought up in a few taps and the tree would feel thin.
constexpr int leastLevelsPerStat = 7;

// Zero is allowed, so a tier may leave a stat unchanged, but the field itself has to be there.
int NonNegative(const JsonNode& entry, std::string_view key) {
    const int value = entry[key].Int();
    if (value < 0) entry[key].Fail("must not be negative");
    return value;
}

// A missing type means 0, which adds. The range check comes before the cast, so that no number
// outside the enum gets through.
StatModifierType ModifierType(const JsonNode& entry) {
    const int type = entry.Get<int>("type", 0);
    if (type < 0 || type > static_cast<int>(StatModifierType::PERCENT_AGGREGATE)) {
        entry["type"].Fail("no such modifier type: 0 adds, 1 compounds, 2 aggregates");
    }
    return static_cast<StatModifierType>(type);
}

/// Talents and checkpoint rewards are assets that the tree refers to; they live as long as the process, as the tree.
Ref<TalentData> TalentOf(const JsonNode& entry) {
    auto& talents = Immortal<std::vector<std::unique_ptr<TalentDataStatModifier>>>();
    const std::string id = entry["id"].String();
    // The store holds pointers, so when the vector grows only those move and the talents handed
    // out earlier keep their addresses. Each call adds a new talent, even for an id seen before.
    auto& talent = *talents.emplace_back(std::make_unique<TalentDataStatModifier>(id));
    talent.icon = &Sprite::Get(entry["icon"].String());
    talent.title = {.table = talentTable, .key = id};
    // The id doubles as the text key: "might" takes its title from "might" and its description
    // from "might_desc".
    talent.description = {.table = talentTable, .key = id + "_desc"};
    talent.statTypes = {StatTypes::Get(entry["stat"])};
    talent.value = entry["value"].Float();
    talent.statModifierType = ModifierType(entry);
    return &talent;
}

// Makes a reward that is kept for the process. Each currency becomes one guaranteed range, so
// {"SC": [50, 80]} pays between 50 and 80 coins, and an empty table makes a reward with no
// currencies.
Ref<AuthoredRewardSO> RewardOf(const JsonNode& table, const std::string& name) {
    auto& rewards = Immortal<std::vector<std::unique_ptr<AuthoredRewardSO>>>();
    auto& reward = *rewards.emplace_back(std::make_unique<AuthoredRewardSO>(name));
    for (const auto& [code, range] : table.Members()) {
        if (code != "SC" && code != "HC")
            range.Fail(fmt::format("'{}' is not a currency a checkpoint pays: SC or HC", code));
        if (!range.IsList() || range.Size() != 2) range.Fail("must be [least, most]");
        const int min = range[0].Int();
        const int max = range[1].Int();
        // Equal ends are fine and give a fixed amount: [50, 50] passes, while [80, 50] and [-1, 5]
        // fail.
        if (min < 0 || max < min) range.Fail("must be [least, most], with 0 <= least <= most");
        reward.authoredReward.guaranteed.virtualCurrencies.push_back({code, {.min = min, .max = max}});
    }
    return &reward;
}

TalentConfig::Tier TierOf(const JsonNode& entry) {
    TalentConfig::Tier tier;
    tier.titleTable = talentTable;
    tier.title = entry["title"].String();
    tier.icon = &Sprite::Get(entry["icon"].String());
    tier.isMajorTierUp = entry.Get<bool>("isMajorTierUp", false);
    tier.rank = NonNegative(entry, "rank");
    const JsonNode stats = entry["stats"];
    tier.stats.attack = NonNegative(stats, "attack");
    tier.stats.health = NonNegative(stats, "health");
    tier.stats.defense = NonNegative(stats, "defense");
    for (const auto& [code, amount] : stats["cost"].Members()) {
        tier.stats.cost.virtualCurrencies.push_back({code, amount.Int()});
    }
    // The size is tested first, so that the look at element 0 is valid even for an empty cost. A
    // second currency fails as well, even beside a valid SC price.
    if (tier.stats.cost.virtualCurrencies.size() != 1 || tier.stats.cost.virtualCurrencies[0].key != "SC" ||
        tier.stats.cost.virtualCurrencies[0].value <= 0) {
        stats["cost"].Fail("must be a price in coins: {\"SC\": amount above 0}");
    }
    const JsonNode tierUp = entry["tierUpStats"];
    tier.tierUpStats = {.attack = NonNegative(tierUp, "attack"),
                        .health = NonNegative(tierUp, "health"),
                        .defense = NonNegative(tierUp, "defense")};
    tier.checkpointReward = RewardOf(entry["checkpointReward"], tier.title + " checkpoint");
    // Unlike the reward, the talent is optional; without one the reference stays null, and
    // LoadTalentTree skips the tier in its stacking check.
    if (entry.Has("checkpointTalent")) tier.checkpointTalent = TalentOf(entry["checkpointTalent"]);
    return tier;
}

}  // namespace

// Adds each stat in the file to the container and initializes it only once all of them are in.
void LoadHeroStats(StatContainerSO& stats) {
    const JsonNode file = JsonNode::Load(heroFile);
    for (const auto& [name, value] : file["baseStats"].Members()) {
        Ref<StatTypeSO> kind;
        try {
            kind = StatTypes::Get(name);
        } catch (const DataError& error) {
            // The lookup knows only the stat's name, so its error is raised again from the value's
            // node, which ties it to the place in the file.
            value.Fail(error.what());
        }
        stats.AddStat(kind, value.Float());
    }
    file.RejectUnread();
    stats.Initialize();
}

// Appends the tiers in file order to the tree it is given.
void LoadTalentTree(TalentConfig& tree) {
    const JsonNode file = JsonNode::Load(talentFile);
    tree.maxLevelPerStat = file["maxLevelPerStat"].Int();
    if (tree.maxLevelPerStat < leastLevelsPerStat) {
        file["maxLevelPerStat"].Fail(fmt::format("must be at least {}", leastLevelsPerStat));
    }
    // Checkpoint talents of one stat stack into one modifier of the hero, so they must agree on how it applies.
    std::unordered_map<Ref<StatTypeSO>, StatModifierType> typeOfStat;
    for (const JsonNode& entry : file["tiers"].Items()) {
        const TalentConfig::Tier& tier = tree.tiers.emplace_back(TierOf(entry));
        const auto talent = tier.checkpointTalent.As<TalentDataStatModifier>();
        if (!talent) continue;
        // The first talent of a stat sets the type for the rest: after a type 0 talent, another
        // type 0 for that stat passes and a type 1 fails. TalentOf gives every talent exactly one
        // stat, so `front` is valid.
        const auto [known, added] = typeOfStat.try_emplace(talent->statTypes.front(), talent->statModifierType);
        if (!added && known->second != talent->statModifierType) {
            entry["checkpointTalent"]["type"].Fail("differs from an earlier checkpoint talent of the same stat");
        }
    }
    if (tree.tiers.empty()) file["tiers"].Fail("must hold at least one tier");
    file.RejectUnread();
}

}  // namespace rm
