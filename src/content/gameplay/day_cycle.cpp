#include "content/gameplay/day_cycle.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <string>

#include "engine/assets/json_node.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/camera/view_cover.h"
#include "run/day_night_cycle_system.h"
#include "run/events/stage_systems_initializer.h"
#include "run/stage/stage_controller.h"

namespace rm {
namespace {

constexpr std::string_view file = "data/day_cycle.json";
constexpr int fullPercent = 100;
/// Over the road and the actors, under the interface.
constexpr int maskSortingOrder = 900;

constexpr std::array<std::pair<DayStage, std::string_view>, 4> stages{{{DayStage::Morning, "Morning"},
                                                                       {DayStage::Afternoon, "Afternoon"},
                                                                       {DayStage::Evening, "Evening"},
                                                                       {DayStage::Night, "Night"}}};

Color ColorOf(const JsonNode& node) {
    const std::optional<Color> color = Color::Parse(node.String());
    if (!color) node.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\"");
    return *color;
}

DayStageBorrower HandOverOf(const JsonNode& range, DayStage stage, std::string_view name) {
    if (!range.IsList() || range.Size() != 2) range.Fail("expected the earliest and the latest percent");
    const int earliest = range[0].Int();
    const int latest = range[1].Int();
    // A stage's 0 and 100 are told while its sequence starts and ends, where pausing does not hold the day.
    if (earliest < 1 || latest >= fullPercent || latest < earliest) {
        range.Fail("expected two percents from 1 to 99, the earliest first");
    }
    std::string id(name);
    for (char& letter : id) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return {.id = id, .manualDayStage = true, .dayStage = stage, .dayStagePercentageMinMax = {earliest, latest}};
}

}  // namespace

DayCycleBalance ReadDayCycle(const JsonNode& json) {
    DayCycleBalance balance;
    balance.stageSeconds = json["stageSeconds"].Float();
    if (!(balance.stageSeconds > 0)) json["stageSeconds"].Fail("must be above 0");
    const JsonNode colors = json["colors"];
    balance.morningColor = ColorOf(colors["morning"]);
    balance.afternoonColor = ColorOf(colors["afternoon"]);
    balance.eveningColor = ColorOf(colors["evening"]);
    balance.dawnColor = ColorOf(colors["dawn"]);
    // One hand-over per stage, as a day plans one event for each.
    const JsonNode handOvers = json["handOvers"];
    if (handOvers.Size() != stages.size()) handOvers.Fail("expected Morning, Afternoon, Evening and Night");
    for (const auto& [stage, name] : stages) balance.handOvers.push_back(HandOverOf(handOvers[name], stage, name));
    json.RejectUnread();
    return balance;
}

const DayCycleBalance& DayCycleValues() {
    static const DayCycleBalance values = ReadDayCycle(JsonNode::Load(file));
    return values;
}

RunSpine BuildRunSpine(Builder root, const DayCycleBalance& balance, const RunSpineLinks& links) {
    const Builder cycleObject = root.Child("day night cycle");
    auto& cycle = cycleObject.Add<DayNightCycleSystem>();
    auto& mask = cycleObject.Add<SpriteRenderer>();
    mask.sortingOrder = maskSortingOrder;
    // The run begins on the night before its first morning, in the tint an evening ends with; the sprite's own white
    // would veil the road until the first press.
    mask.color = balance.dawnColor;
    // Full-screen wherever the camera looks: a fight lifts and narrows the view, and the tint goes with it.
    cycleObject.Add<ViewCover>();
    cycle.mask = mask;
    cycle.currentStageSO = links.currentStage;
    cycle.transitionDuration = balance.stageSeconds;
    cycle.morningColor = balance.morningColor;
    cycle.afternoonColor = balance.afternoonColor;
    cycle.eveningColor = balance.eveningColor;
    cycle.dawnColor = balance.dawnColor;
    auto& handOvers = cycleObject.Add<DayCycleHandler>();
    handOvers.dayStageBorrower = balance.handOvers;

    auto& events = root.Child("stage systems").Add<StageSystemsInitializer>();
    events.currentStage = links.currentStage;
    events.OnEndEventEnded = links.onEndEventEnded;
    events.OnEndEventEnded_LastSystem = links.onEndEventEndedLastSystem;

    auto& controller = root.Child("stage controller").Add<StageController>();
    controller.stageSystemsInitializer = events;
    controller.dayNightCycleSystem = cycle;
    controller.dayCycleHandler = handOvers;
    controller.currentStageSO = links.currentStage;
    controller.initialIGCOutcome = links.initialInGameCurrencyOutcome;
    controller.playerStatContainer = links.playerStats;
    controller.initialInGameCurrencyStatType = links.initialInGameCurrencyStat;
    handOvers.OnDayStageBorrowed.Wire(controller, &StageController::OnDayStageBorrowed);
    return {cycle, handOvers, events, controller};
}

}  // namespace rm
