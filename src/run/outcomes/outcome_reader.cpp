/*
 * Builds outcomes and their effects from JSON nodes. Read takes the log text, checks the number of
 * effects and passes each entry to ReadModifier, which picks the concrete class by kind, fills its
 * numbers, then adds the text and icon that all kinds share. Both store their results in the
 * reader's deques and return references to them, so those references must not outlive the reader.
 */
#include "run/outcomes/outcome_reader.h"

#include <fmt/format.h>

#include "foundation/authored_art.h"
#include "foundation/constants.h"
#include "run/outcomes/outcome_modifier_currency.h"
#include "run/outcomes/outcome_modifier_current_health.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "run/outcomes/outcome_modifier_stat.h"
#include "stats/stat_types.h"

namespace rm {
namespace {

LocalizedString TextOf(const JsonNode& entry, std::string_view key) {
    const std::string text = entry[key].String();
    if (text.empty()) entry[key].Fail("names a text, and must not be empty");
    return {entry.Get("table", Constants::LOCALIZATION_TABLE_SYSTEM), text};
}

template <class Modifier>
std::unique_ptr<Modifier> Make(std::string name) {
    return std::make_unique<Modifier>(std::move(name));
}

std::unique_ptr<OutcomeModifier> ReadStat(const JsonNode& entry, std::string name) {
    auto stat = Make<OutcomeModifierStat>(std::move(name));
    for (const JsonNode& type : entry["stats"].Items()) stat->statTypes.push_back(StatTypes::Get(type));
    if (stat->statTypes.empty()) entry["stats"].Fail("must name at least one stat");
    stat->value = entry["value"].Float();
    const std::string type = entry.Get<std::string>("type", "ADD");
    if (type == "PERCENT_COMPOUND") {
        stat->statModifierType = StatModifierType::PERCENT_COMPOUND;
    } else if (type == "PERCENT_AGGREGATE") {
        stat->statModifierType = StatModifierType::PERCENT_AGGREGATE;
    } else if (type != "ADD") {
        // Reached only when the entry writes a type, since a missing one reads as ADD.
        entry["type"].Fail("must be ADD, PERCENT_COMPOUND or PERCENT_AGGREGATE");
    }
    // Must follow the choice of type, since it turns an aggregate percentage into a compounding
    // one.
    stat->Validate();
    return stat;
}

}  // namespace

OutcomeSO& OutcomeReader::Read(const JsonNode& entry, std::string name) {
    // A deque leaves its elements in place as it grows at the end, so outcomes returned earlier
    // stay valid.
    OutcomeSO& outcome = outcomes.emplace_back(name);
    outcome.logMessage = TextOf(entry, "log");
    // Checked before any effect is read, so a list of four fails without adding modifiers.
    CheckEffectCount(entry["modifiers"]);
    const std::vector<JsonNode> list = entry["modifiers"].Items();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Two effects of an outcome named "tent" become "tent 0" and "tent 1".
        outcome.modifiers.push_back(ReadModifier(list[i], fmt::format("{} {}", name, i)));
    }
    return outcome;
}

void OutcomeReader::CheckEffectCount(const JsonNode& list) {
    if (list.Size() > mostEffects) {
        list.Fail(fmt::format("holds {} effects, and a day-log entry shows at most {}", list.Size(), mostEffects));
    }
}

Ref<OutcomeModifier> OutcomeReader::ReadModifier(const JsonNode& entry, std::string name) {
    const std::string kind = entry["kind"].String();
    std::unique_ptr<OutcomeModifier> modifier;
    if (kind == "health") {
        auto health = Make<OutcomeModifierCurrentHealth>(std::move(name));
        health->value = entry["value"].Float();
        // The value stays a fraction either way: 0.3 with percentage set is kept as 0.3, and only
        // the chip's text shows +30.
        health->type = entry.Get("percentage", false) ? ValueModifierType::PERCENTAGE : ValueModifierType::ABSOLUTE;
        modifier = std::move(health);
    } else if (kind == "runCoins" || kind == "merchantCoins") {
        // The merchant class derives from the other, so both branches fit one pointer type while
        // the object keeps its own class.
        auto coins = kind == "runCoins" ? Make<OutcomeModifierInGameCurrency>(std::move(name))
                                        : Make<OutcomeModifierInGameCurrencyShop>(std::move(name));
        coins->value = entry["value"].Int();
        modifier = std::move(coins);
    } else if (kind == "currency") {
        auto currency = Make<OutcomeModifierCurrency>(std::move(name));
        currency->id = entry["id"].String();
        if (currency->id != "SC" && currency->id != "HC") entry["id"].Fail("must be SC or HC");
        currency->value = entry["value"].Int();
        modifier = std::move(currency);
    } else if (kind == "stat") {
        modifier = ReadStat(entry, std::move(name));
    } else {
        entry["kind"].Fail(fmt::format("'{}' is not health, runCoins, merchantCoins, currency or stat", kind));
    }
    modifier->description = TextOf(entry, "text");
    if (entry.Has("icon")) modifier->icon = &AuthoredArt(entry["icon"]);
    // Stored last, so an entry that fails on its text or icon leaves nothing behind.
    return Ref<OutcomeModifier>(*modifiers.emplace_back(std::move(modifier)));
}

}  // namespace rm
