#include "run/stage/stage_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/authored_art.h"

namespace rm {
namespace {

using DayStage = DayNightCycleSystem::DayStage;

/// Runs pay in coins and gems only; energy would bypass the stage's own cost.
constexpr std::array rewardCurrencies{std::string_view("SC"), std::string_view("HC")};
constexpr int dayStageCount = 4;

DayStage DayStageOf(const JsonNode& node) {
    const std::string name = node.String();
    if (name == "Morning") return DayStage::Morning;
    if (name == "Afternoon") return DayStage::Afternoon;
    if (name == "Evening") return DayStage::Evening;
    if (name == "Night") return DayStage::Night;
    node.Fail(fmt::format("'{}' is not Morning, Afternoon, Evening or Night", name));
}

int NonNegative(const JsonNode& entry, std::string_view key) {
    const int value = entry[key].Int();
    if (value < 0) entry[key].Fail("must not be negative");
    return value;
}

AuthoredReward RewardOf(const JsonNode& table) {
    AuthoredReward reward;
    for (const auto& [code, range] : table.Members()) {
        if (std::find(rewardCurrencies.begin(), rewardCurrencies.end(), code) == rewardCurrencies.end()) {
            range.Fail(fmt::format("'{}' is not a currency a run pays: SC or HC", code));
        }
        if (!range.IsList() || range.Size() != 2) range.Fail("must be [least, most]");
        const int min = range[0].Int();
        const int max = range[1].Int();
        if (min < 0 || max < min) range.Fail("must be [least, most], with 0 <= least <= most");
        reward.guaranteed.virtualCurrencies.push_back({code, {.min = min, .max = max}});
    }
    return reward;
}

}  // namespace

StageFile::StageFile(const JsonNode& file, const Events& events) {
    ReadThemes(file["themes"]);
    ReadEvents(file["events"], events);
    for (const JsonNode& entry : file["stages"].Items()) database.stages.emplace_back(&ReadStage(entry));
    if (database.stages.empty()) file["stages"].Fail("must hold at least one stage");
}

StageFile::~StageFile() = default;

void StageFile::ReadThemes(const JsonNode& list) {
    for (const auto& [name, entry] : list.Members()) {
        ThemeEnum& theme = ownedThemes.emplace_back(name);
        theme.background = &AuthoredArt(entry["background"]);
        theme.mask = &AuthoredArt(entry["mask"]);
        themes.Add(name, &theme);
    }
}

void StageFile::ReadEvents(const JsonNode& list, const Events& events) {
    for (const auto& [name, entry] : list.Members()) {
        AuthoredEvent event{.kind = entry["kind"].String()};
        const Template* const* eventTemplate = events.templatesByKind.Find(event.kind);
        if (!eventTemplate) entry["kind"].Fail(fmt::format("the game has no event of the kind '{}'", event.kind));
        event.definition.eventTemplate = *eventTemplate;
        if (entry.Has("config")) {
            const Ref<StageSystemConfig>* config = events.configs.Find(entry["config"].String());
            if (!config)
                entry["config"].Fail(fmt::format("the game has no configuration '{}'", entry["config"].String()));
            event.definition.config = *config;
        }
        authoredEvents.Add(name, std::move(event));
    }
}

const StageFile::AuthoredEvent& StageFile::EventOf(const JsonNode& name) const {
    const AuthoredEvent* event = authoredEvents.Find(name.String());
    if (!event) name.Fail(fmt::format("no event '{}' among the file's events", name.String()));
    return *event;
}

StageSO& StageFile::ReadStage(const JsonNode& entry) {
    StageSO& stage = ownedStages.emplace_back(entry["name"].String());
    ThemeEnum* const* theme = themes.Find(entry["theme"].String());
    if (!theme) entry["theme"].Fail(fmt::format("no theme '{}' among the file's themes", entry["theme"].String()));
    stage.theme = *theme;
    stage.playEnergyCost = NonNegative(entry, "playEnergyCost");
    stage.battleVictoryBaseSoftCurrency = NonNegative(entry, "battleVictoryBaseSoftCurrency");
    stage.stageEnemyBaseHealth = NonNegative(entry, "stageEnemyBaseHealth");
    stage.stageEnemyBaseDamage = NonNegative(entry, "stageEnemyBaseDamage");
    stage.victoryReward = RewardOf(entry["victoryReward"]);

    StageDaysSO& preset = ownedDays.emplace_back(stage.name + " days");
    stage.daysPreset = &preset;
    int waves = 0;
    for (const JsonNode& name : entry["expeditions"].Items()) {
        const AuthoredEvent& event = EventOf(name);
        if (event.kind != expeditionKind) name.Fail(fmt::format("'{}' is not an expedition", name.String()));
        preset.expeditionEventDefinitions.push_back(event.definition);
    }
    std::string sleepEvent;
    for (const JsonNode& day : entry["days"].Items()) {
        preset.days.push_back(ReadDay(day, !preset.expeditionEventDefinitions.empty(), sleepEvent, waves));
    }
    if (preset.days.empty()) entry["days"].Fail("must hold at least one day");
    return stage;
}

StageSO::Day StageFile::ReadDay(const JsonNode& list, bool hasExpeditions, std::string& sleepEvent, int& waves) const {
    StageSO::Day day;
    std::array<bool, dayStageCount> taken{};
    int placed = 0;
    bool sleeps = false;
    for (const JsonNode& entry : list.Items()) {
        const AuthoredEvent& event = EventOf(entry["event"]);
        DayStageEventSystem planned{.randomDayStage = entry.Get("randomDayStage", false),
                                    .eventDefinition = event.definition};
        if (!planned.randomDayStage) {
            planned.dayStage = DayStageOf(entry["dayStage"]);
            bool& stageTaken = taken[static_cast<int>(planned.dayStage) - static_cast<int>(DayStage::Morning)];
            if (stageTaken) entry["dayStage"].Fail("another event of the day is fixed on this day stage");
            stageTaken = true;
        }
        placed = std::min(placed + 1, dayStageCount);

        if (event.kind == sleepKind) {
            if (planned.randomDayStage || planned.dayStage != DayStage::Night) {
                entry.Fail("sleep is fixed on Night and nowhere else");
            }
            if (!sleepEvent.empty() && sleepEvent != entry["event"].String()) {
                entry["event"].Fail(fmt::format("a stage sleeps with one event, and this one uses '{}'", sleepEvent));
            }
            sleepEvent = entry["event"].String();
            sleeps = true;
        }
        if (event.kind == waveKind && ++waves > 1) entry["event"].Fail("a run holds at most one wave");
        day.eventSystemDayStages.push_back(planned);
    }
    if (!sleeps) list.Fail("every day ends with sleep, fixed on Night");
    if (placed < dayStageCount && !hasExpeditions) {
        list.Fail("leaves a day stage free, and the stage has no expeditions to fill it");
    }
    return day;
}

}  // namespace rm
