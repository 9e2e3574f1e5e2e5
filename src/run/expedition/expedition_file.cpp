/*
 * Turns the parsed JSON into linked assets in one pass, section by section. Effects, outcomes and
 * containers go into maps by name as they are read, and later sections look those names up, so a
 * name can only be used once the section that defines it has been read. The assets sit in the
 * owning deques, while the maps and configurations point at them. Fail throws, so the code after a
 * check can rely on what was tested.
 */
#include "run/expedition/expedition_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/authored_art.h"
#include "foundation/constants.h"

namespace rm {
namespace {

// Serves both as the set of names a weight table may use and as the list of lucks for which
// ReadExpedition demands outcomes, so a luck added here becomes required in each expedition.
constexpr std::array<std::pair<std::string_view, LuckType>, 4> lucks{{{"BadOne", LuckType::BadOne},
                                                                      {"GoodOne", LuckType::GoodOne},
                                                                      {"GoodTwo", LuckType::GoodTwo},
                                                                      {"GoodThree", LuckType::GoodThree}}};
/// The day stages an expedition can happen in: the night always goes to sleep.
constexpr std::array<std::string_view, 3> dayStages{"Morning", "Afternoon", "Evening"};
// Pairs the table with the key without looking the entry up, so a key that the table lacks is not
// noticed at this point.
LocalizedString SystemText(std::string key) {
    return {Constants::LOCALIZATION_TABLE_SYSTEM, std::move(key)};
}

LocalizedString DialogueText(std::string key) {
    return {Constants::LOCALIZATION_TABLE_DIALOGUES, std::move(key)};
}

// Both ends are allowed: 0 and 1 pass, 1.2 fails.
float Chance(const JsonNode& field) {
    const float chance = field.Float();
    if (chance < 0 || chance > 1) field.Fail("must be from 0 to 1");
    return chance;
}

/// Weights by luck's name; at least one above 0, or nothing could be drawn.
RandomWeighted<LuckType> LuckWeights(const JsonNode& table) {
    RandomWeighted<LuckType> pool;
    int total = 0;
    for (const auto& [name, weight] : table.Members()) {
        // An unknown name fails at once, while a luck that is left out merely gets no weight.
        const auto luck = std::ranges::find(lucks, name, &std::pair<std::string_view, LuckType>::first);
        if (luck == lucks.end()) weight.Fail(fmt::format("'{}' is not BadOne, GoodOne, GoodTwo or GoodThree", name));
        if (weight.Int() < 0) weight.Fail("must not be negative");
        pool.Add(luck->second, weight.Int());
        total += weight.Int();
    }
    // Single weights may be 0, only the sum counts: BadOne 0 with GoodOne 4 gives 4 and passes, an
    // empty table gives 0 and fails.
    if (total <= 0) table.Fail("must give some luck a weight above 0");
    return pool;
}

}  // namespace

ExpeditionFile::ExpeditionFile(const JsonNode& file) {
    ReadModifiers(file["modifiers"]);
    ReadOutcomes(file["outcomes"]);
    ReadScavenges(file["scavenges"]);
    for (const auto& [name, entry] : file["expeditions"].Members()) ReadExpedition(name, entry);
    if (configs.empty()) file["expeditions"].Fail("must hold at least one expedition");
    // Has to follow all the reading, since a field counts as read only once something has asked
    // for it. A misspelt optional field, such as a container's tryText, would otherwise silently
    // fall back to its default.
    file.RejectUnread();
}

ExpeditionFile::~ExpeditionFile() = default;

void ExpeditionFile::ReadModifiers(const JsonNode& list) {
    for (const auto& [name, entry] : list.Members()) {
        modifiers.Add(name, reader.ReadModifier(entry, name));
    }
}

void ExpeditionFile::ReadOutcomes(const JsonNode& list) {
    for (const auto& [name, entry] : list.Members()) {
        OutcomeSO& outcome = ownedOutcomes.emplace_back(name);
        outcome.logMessage = DialogueText("log_" + name);
        OutcomeReader::CheckEffectCount(entry["modifiers"]);
        // Outcomes that name the same effect refer to one shared modifier, so changing it through
        // one outcome changes it for the others.
        for (const JsonNode& modifier : entry["modifiers"].Items()) {
            const Ref<OutcomeModifier>* found = modifiers.Find(modifier.String());
            if (!found) modifier.Fail(fmt::format("no modifier '{}' among the file's modifiers", modifier.String()));
            outcome.modifiers.emplace_back(*found);
        }
        outcomes.Add(name, &outcome);
    }
}

Ref<OutcomeSO> ExpeditionFile::OutcomeOf(const JsonNode& name) const {
    // Find gives a pointer to the stored pointer, or null for an unknown name, hence the two
    // levels.
    OutcomeSO* const* found = outcomes.Find(name.String());
    if (!found) name.Fail(fmt::format("no outcome '{}' among the file's outcomes", name.String()));
    return *found;
}

std::vector<Ref<OutcomeSO>> ExpeditionFile::OutcomeList(const JsonNode& list) const {
    std::vector<Ref<OutcomeSO>> found;
    // A name listed twice is kept twice, which doubles its share in an even draw: from a, a and b,
    // a comes up two times in three.
    for (const JsonNode& name : list.Items()) found.push_back(OutcomeOf(name));
    if (found.empty()) list.Fail("must hold at least one outcome");
    return found;
}

void ExpeditionFile::ReadScavenges(const JsonNode& list) {
    for (const auto& [name, entry] : list.Members()) {
        ExpeditionScavengeSO& scavenge = ownedScavenges.emplace_back(name);
        scavenge.sprite = &AuthoredArt(entry["prop"]);
        scavenge.questionLogMessage = DialogueText("log_scavenge_" + name + "_question");
        scavenge.ignoreLogMessage = DialogueText("log_scavenge_" + name + "_ignore");
        scavenge.questionOptionIgnore = SystemText(entry.Get<std::string>("ignoreText", "sys_scavenge_ignore"));
        scavenge.questionOptionTry = SystemText(entry.Get<std::string>("tryText", "sys_scavenge_try"));
        scavenge.successChance = Chance(entry["successChance"]);
        scavenge.failOutcomes = OutcomeList(entry["failOutcomes"]);
        scavenge.luckTypePool = LuckWeights(entry["luck"]);
        scavenges.Add(name, &scavenge);
    }
}

void ExpeditionFile::ReadExpedition(const std::string& name, const JsonNode& entry) {
    StageSystemConfigExpedition& config = ownedConfigs.emplace_back(name);
    const JsonNode weights = entry["ways"];
    int total = 0;
    for (std::size_t index = 0; index < ways.size(); ++index) {
        // The pool holds a way's index in the ways array, not its name. With outcome 1 and
        // scavenge 3, index 0 goes in with weight 1 and index 1 with weight 3, total 4. The
        // array's order must therefore keep matching the order of the sub-systems.
        const int weight = weights[ways[index]].Int();
        if (weight < 0) weights[ways[index]].Fail("must not be negative");
        config.subSystemsPool.Add(static_cast<int>(index), weight);
        total += weight;
    }
    if (total <= 0) weights.Fail("must give some way a weight above 0");
    config.expeditionScavengeAdItemChance = Chance(entry["adItemChance"]);
    for (const JsonNode& scavenge : entry["scavenges"].Items()) {
        ExpeditionScavengeSO* const* found = scavenges.Find(scavenge.String());
        if (!found) scavenge.Fail(fmt::format("no container '{}' among the file's scavenges", scavenge.String()));
        config.expeditionScavenges.emplace_back(*found);
    }
    // Containers are required even when the scavenge way has weight 0.
    if (config.expeditionScavenges.empty()) entry["scavenges"].Fail("must hold at least one container");

    ExpeditionOutcomeConfigSO& luck = ownedOutcomeConfigs.emplace_back(name + " luck");
    luck.randomWeightedLuckType = LuckWeights(entry["luck"]);
    const JsonNode byLuck = entry["outcomes"];
    // Walks all the lucks, also those whose weight is 0, so an expedition needs four lucks times
    // three day stages, twelve filled lists. This lets GetRandomOutcome find a mapping for
    // whatever luck the pool gives.
    for (const auto& [luckName, luckType] : lucks) {
        const JsonNode byStage = byLuck[luckName];
        luck.outcomeMappings.push_back({.luckType = luckType,
                                        .MorningOutcomes = OutcomeList(byStage[dayStages[0]]),
                                        .AfternoonOutcomes = OutcomeList(byStage[dayStages[1]]),
                                        .EveningOutcomes = OutcomeList(byStage[dayStages[2]])});
    }
    config.expeditionOutcomeConfigSO = &luck;
    configs.Add(name, &config);
}

}  // namespace rm
