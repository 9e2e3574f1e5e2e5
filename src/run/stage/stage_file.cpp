/*
 * Turns the parsed stages file into linked game assets and stops with a `DataError` at the first
 * rule the data breaks. Reading goes from what is named to what names it: themes, difficulties,
 * battles, backpacks and events are each put in a map by name, and the stages then look them up
 * there. Each asset lives in one of the object's own containers, and the others hold pointers to
 * it, so an element must not move or be removed once it is read. The `Events` argument supplies
 * what the game itself defines, such as templates, items and enemies. Two tallies, the sleep event
 * and the number of waves, pass from day to day within a stage, because their rules span the whole
 * run.
 */
#include "run/stage/stage_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/audio/audio_cue_so.h"
#include "foundation/authored_art.h"
#include "foundation/constants.h"

namespace rm {
namespace {

using DayStage = DayNightCycleSystem::DayStage;

/// Runs pay in coins and gems only; energy would bypass the stage's own cost.
constexpr std::array rewardCurrencies{std::string_view("SC"), std::string_view("HC")};
// Morning, Afternoon, Evening and Night. It sizes the table of fixed stages in `ReadDay` and is
// the number of events that fills a day without expeditions.
constexpr int dayStageCount = 4;

// Matches the exact spelling, capital included. `Fail` throws, so the function needs no return
// after the last test.
DayStage DayStageOf(const JsonNode& node) {
    const std::string name = node.String();
    if (name == "Morning") return DayStage::Morning;
    if (name == "Afternoon") return DayStage::Afternoon;
    if (name == "Evening") return DayStage::Evening;
    if (name == "Night") return DayStage::Night;
    node.Fail(fmt::format("'{}' is not Morning, Afternoon, Evening or Night", name));
}

/// The cue the field names, or none without the field.
Ref<AudioCueSO> OptionalCue(const JsonNode& entry, std::string_view key) {
    // A missing field means no cue, while a field with an unknown name is an error, so a misspelt
    // cue cannot pass for silence.
    if (!entry.Has(key)) return nullptr;
    const std::string name = entry[key].String();
    try {
        // `Named` reports an unknown cue as `std::out_of_range`, which knows nothing of the file;
        // the handler below turns it into an error that points at the field.
        return &AudioCueSO::Named(name);
    } catch (const std::out_of_range&) {
        entry[key].Fail(fmt::format("no sound cue '{}' in data/audio_cues.json", name));
    }
}

// Zero passes. The field must be there: a caller with an optional field tests `Has` first, as
// `ReadBattles` does for the merchant coins.
int NonNegative(const JsonNode& entry, std::string_view key) {
    const int value = entry[key].Int();
    if (value < 0) entry[key].Fail("must not be negative");
    return value;
}

// Serves both a difficulty's own type and the difficulty of a wave's warning, so the two accept
// the same four words.
BattleDifficultySO::Type DifficultyTypeOf(const JsonNode& node) {
    const std::string name = node.String();
    if (name == "Default") return BattleDifficultySO::Type::Default;
    if (name == "Hard") return BattleDifficultySO::Type::Hard;
    if (name == "Boss") return BattleDifficultySO::Type::Boss;
    if (name == "Elite") return BattleDifficultySO::Type::Elite;
    node.Fail(fmt::format("'{}' is not Default, Hard, Boss or Elite", name));
}

// The kind is a key of the pool's table rather than a value, so it comes as text, and `node` is
// the weight beside it, used just to place the error.
AdOfferType AdOfferTypeOf(const JsonNode& node, const std::string& name) {
    if (name == "CellItem") return AdOfferType::CellItem;
    if (name == "ContextualItem") return AdOfferType::ContextualItem;
    if (name == "RandomItemTierAbove") return AdOfferType::RandomItemTierAbove;
    node.Fail(fmt::format("'{}' is not CellItem, ContextualItem or RandomItemTierAbove", name));
}

/// [least, most], with least <= most.
Vec2 RangeOf(const JsonNode& range) {
    // The first number becomes `x` and the second `y`, so [0.6, 1.4] gives x = 0.6 and y = 1.4.
    // Equal ends are allowed. Negative numbers pass too, because spawn positions such as [-3, 3]
    // need them; callers that must refuse them check `x` alone, which is enough once x <= y.
    if (!range.IsList() || range.Size() != 2) range.Fail("must be [least, most]");
    const Vec2 value{range[0].Float(), range[1].Float()};
    if (value.y < value.x) range.Fail("must be [least, most], with least <= most");
    return value;
}

// A missing field gives 0, which is in range, so the error line indexes the field just when the
// file has it. Both ends, 0 and 1, are allowed.
float ChanceOf(const JsonNode& entry, std::string_view key) {
    const float chance = entry.Get(key, 0.0f);
    if (chance < 0 || chance > 1) entry[key].Fail("must be from 0 to 1");
    return chance;
}

// `Find` gives a pointer to the map's value, itself a pointer, hence the two levels: null means an
// unknown name, and one dereference gives the template.
const Template* MergeItemOf(const JsonNode& name, const StageFile::Events& events) {
    const Template* const* item = events.mergeItems.Find(name.String());
    if (!item) name.Fail(fmt::format("the game has no backpack item or piece '{}'", name.String()));
    return *item;
}

std::vector<const Template*> MergeItemsOf(const JsonNode& entry, std::string_view key,
                                          const StageFile::Events& events) {
    // A missing field gives an empty list. Order and repeats are kept as written, which matters
    // for a list that is a sequence, such as `rollItemSequence`.
    std::vector<const Template*> items;
    if (!entry.Has(key)) return items;
    for (const JsonNode& name : entry[key].Items()) items.push_back(MergeItemOf(name, events));
    return items;
}

/// Names with positive weights, none disabled.
template <class T, class Of>
RandomWeighted<T> PoolOf(const JsonNode& table, Of of) {
    // `of` turns an entry's name into what the pool holds. It also receives the weight's node,
    // since a key has no node of its own and an unknown name must still be reported at its entry.
    RandomWeighted<T> pool;
    for (const auto& [name, weight] : table.Members()) {
        if (weight.Int() <= 0) weight.Fail("must be above 0");
        pool.Add(of(name, weight), weight.Int());
    }
    // An empty table is refused here, at reading, rather than leaving a pool with nothing to draw.
    if (pool.size() == 0) table.Fail("must hold at least one entry");
    return pool;
}

}  // namespace

// An empty table is valid and gives a reward that pays nothing. {"SC": [100, 150]} gives a single
// guaranteed currency with min 100 and max 150. Victory rewards and chest rewards both pass
// through here, so a change to the rules affects both.
AuthoredReward StageFile::ReadRunReward(const JsonNode& table) {
    AuthoredReward reward;
    for (const auto& [code, range] : table.Members()) {
        if (std::find(rewardCurrencies.begin(), rewardCurrencies.end(), code) == rewardCurrencies.end()) {
            range.Fail(fmt::format("'{}' is not a currency a run pays: SC or HC", code));
        }
        // The same shape as `RangeOf` checks, but read as whole numbers, since currencies are paid
        // in units.
        if (!range.IsList() || range.Size() != 2) range.Fail("must be [least, most]");
        const int min = range[0].Int();
        const int max = range[1].Int();
        // Testing `min` below zero and `max` below `min` covers a negative `max` as well. [0, 0]
        // and [10, 10] pass, [5, 3] fails.
        if (min < 0 || max < min) range.Fail("must be [least, most], with 0 <= least <= most");
        reward.guaranteed.virtualCurrencies.push_back({code, {.min = min, .max = max}});
    }
    return reward;
}

// The order of the calls matters: battles look up difficulties, events look up battles, and stages
// look up themes, backpacks and events. Moving a reader ahead of one it depends on would make
// valid names fail as unknown. `chestItems` is kept as a member because the stage readers are not
// given `events`.
StageFile::StageFile(const JsonNode& file, const Events& events) : chestItems(events.chestItems) {
    ReadThemes(file["themes"]);
    // Older files and fixtures without battles or backpacks read as before.
    if (file.Has("difficulties")) ReadDifficulties(file["difficulties"]);
    if (file.Has("battles")) ReadBattles(file["battles"], events);
    if (file.Has("backpacks")) ReadBackpacks(file["backpacks"], events);
    ReadEvents(file["events"], events);
    for (const JsonNode& entry : file["stages"].Items()) {
        try {
            // A stage joins the database after it is read in full. The address stays good because
            // adding to the end of a deque does not move its elements.
            database.stages.emplace_back(&ReadStage(entry));
        } catch (const DataError& error) {
            // Paths count stages by position; a designer looks for them by name.
            throw DataError(fmt::format("{} (stage '{}')", error.what(), entry.Get("name", std::string("?"))));
        }
    }
    if (database.stages.empty()) file["stages"].Fail("must hold at least one stage");
    // Has to come last: a field counts as read once one of the readers above has asked for it, so
    // an earlier call would refuse valid fields.
    file.RejectUnread();
}

StageFile::~StageFile() = default;

void StageFile::ReadThemes(const JsonNode& list) {
    for (const auto& [name, entry] : list.Members()) {
        // The element is made first and filled in place, so the pointer put in the map at the end
        // of the loop is the final address.
        ThemeEnum& theme = ownedThemes.emplace_back(name);
        theme.background = &AuthoredArt(entry["background"]);
        theme.mask = &AuthoredArt(entry["mask"]);
        // Both cues may be null. `ReadStage` passes them on to the stage as they are.
        theme.music = OptionalCue(entry, "music");
        theme.fightMusic = OptionalCue(entry, "fightMusic");
        // Without the field the key keeps the value a new theme has, and nothing is reported.
        if (entry.Has("startTitle")) theme.startTitle.key = entry["startTitle"].String();
        if (entry.Has("startLog")) theme.startLog.key = entry["startLog"].String();
        themes.Add(name, &theme);
    }
}

void StageFile::ReadDifficulties(const JsonNode& list) {
    for (const auto& [name, entry] : list.Members()) {
        BattleDifficultySO& difficulty = ownedDifficulties.emplace_back(name);
        difficulty.type = DifficultyTypeOf(entry["type"]);
        // The file gives just the key of the text; the table is fixed here, as it is for the wave
        // warnings.
        difficulty.title = {.table = Constants::LOCALIZATION_TABLE_SYSTEM, .key = entry["title"].String()};
        difficulty.sprite = &AuthoredArt(entry["sprite"]);
        difficulties.Add(name, &difficulty);
    }
}

void StageFile::ReadBattles(const JsonNode& list, const Events& events) {
    for (const auto& [name, entry] : list.Members()) {
        StageSystemConfigBattle& battle = ownedBattles.emplace_back(name);
        // Difficulties are looked up among the file's own, not the game's, so they must be read
        // before the battles.
        BattleDifficultySO* const* difficulty = difficulties.Find(entry["difficulty"].String());
        if (!difficulty) {
            entry["difficulty"].Fail(fmt::format("no difficulty '{}' among the file's", entry["difficulty"].String()));
        }
        battle.difficulty = *difficulty;
        battle.giveAmmoOnVictory = entry.Get("giveAmmoOnVictory", false);
        battle.merchantCoinsOnVictory =
            entry.Has("merchantCoinsOnVictory") ? NonNegative(entry, "merchantCoinsOnVictory") : 0;
        for (const JsonNode& wave : entry["waves"].Items()) battle.waves.push_back(ReadWave(wave, events));

        // Made for each battle, even one without "items", so `battleMergeItemConfig` always points
        // at a configuration. Without the field it keeps its default contents.
        BattleMergeItemConfig& items = ownedBattleItems.emplace_back(name + " items");
        if (entry.Has("items")) {
            const JsonNode& authored = entry["items"];
            items.initialContainerItems = MergeItemsOf(authored, "initialContainerItems", events);
            items.rollItemSequence = MergeItemsOf(authored, "rollItemSequence", events);
            items.rollAdItemChance = ChanceOf(authored, "rollAdItemChance");
            items.luckyItemChance = ChanceOf(authored, "luckyItemChance");
        }
        battle.battleMergeItemConfig = &items;
        battles.Add(name, &battle);
    }
}

// The enemy is held by a local `unique_ptr` until the wave has passed its checks, so a `Fail` on
// the way frees it. It is then handed to `ownedWaveEnemies`, and the returned wave merely points
// at it.
Wave StageFile::ReadWave(const JsonNode& entry, const Events& events) {
    const WaveEnemySource* source = events.waveEnemies.Find(entry["enemy"].String());
    if (!source) entry["enemy"].Fail(fmt::format("the game has no wave enemy '{}'", entry["enemy"].String()));
    std::unique_ptr<WaveEnemy> enemy;
    // The pool is preferred when a source has both a pool and a template.
    if (source->pool) {
        auto pooled = std::make_unique<WaveEnemyPool>(entry["enemy"].String());
        pooled->enemyChannel = source->pool;
        enemy = std::move(pooled);
    } else {
        auto made = std::make_unique<WaveEnemyTemplate>(entry["enemy"].String());
        made->enemyPrefab = source->enemyTemplate;
        enemy = std::move(made);
    }
    // A wave of zero enemies is accepted here. `ReadDay` is what refuses a battle whose waves
    // spawn nobody in total.
    enemy->count = NonNegative(entry, "count");
    enemy->spawnPositionBoundsX = RangeOf(entry["spawnX"]);
    enemy->baseSoftCurrencyVictoryMultiplier = RangeOf(entry["softCurrency"]);
    // The lower end alone is tested, since `RangeOf` has already made sure that the upper end is
    // no smaller. The spawn interval below relies on the same.
    if (enemy->baseSoftCurrencyVictoryMultiplier.x < 0) entry["softCurrency"].Fail("must not be negative");
    // An enemy without this field gets no warning from the file. The difficulty written here is
    // the warning's own and is not compared with that of the battle.
    if (entry.Has("warning")) {
        BattleEnemyWarningSO& warning = ownedWarnings.emplace_back(enemy->name + " warning");
        warning.difficulty = DifficultyTypeOf(entry["warning"]["difficulty"]);
        warning.message = {.table = Constants::LOCALIZATION_TABLE_SYSTEM, .key = entry["warning"]["message"].String()};
        enemy->warning = &warning;
    }
    const Wave wave{.startTime = entry.Get("startTime", 0.0f),
                    .enemy = enemy.get(),
                    .spawnIntervalRange = RangeOf(entry["spawnInterval"])};
    // A missing start time has become 0 and passes, so the field is indexed for the error just
    // when it was written.
    if (wave.startTime < 0) entry["startTime"].Fail("must not be negative");
    if (wave.spawnIntervalRange.x < 0) entry["spawnInterval"].Fail("must not be negative");
    // Moving the `unique_ptr` hands over ownership without moving the enemy, so `wave.enemy` stays
    // valid. The same holds when this vector grows, which is why it need not be a deque.
    ownedWaveEnemies.push_back(std::move(enemy));
    return wave;
}

void StageFile::ReadBackpacks(const JsonNode& list, const Events& events) {
    for (const auto& [name, entry] : list.Members()) {
        // Tested for each backpack rather than once at the start, so a file with an empty table
        // still reads when the game gives no grid.
        if (!events.grid) entry.Fail("the game gives no grid for the stages' backpacks");
        PlayerGameplayItemLoadoutSO& loadout = ownedLoadouts.emplace_back(name + " loadout");
        // Does the work of `MergeItemOf` for names that are keys: `id` is plain text, so the error
        // is placed at the weight. Items and cell pieces share one map, so this lookup does not
        // tell them apart.
        const auto item = [&](const std::string& id, const JsonNode& weight) {
            const Template* const* found = events.mergeItems.Find(id);
            if (!found) weight.Fail(fmt::format("the game has no backpack item or piece '{}'", id));
            return *found;
        };
        loadout.loadoutItemPool = PoolOf<const Template*>(entry["items"], item);
        loadout.cellMergeItemPool = PoolOf<const Template*>(entry["cellPieces"], item);

        MergeSystemSettingsSO& settings = ownedBackpacks.emplace_back(name);
        settings.grid = events.grid;
        settings.maxItemBubbleAds = NonNegative(entry, "maxItemBubbleAds");
        // `PoolOf` passes the name first and `AdOfferTypeOf` takes the node first, so the lambda
        // swaps the two.
        settings.adOfferTypePool = PoolOf<AdOfferType>(
            entry["adOffers"],
            [](const std::string& kind, const JsonNode& weight) { return AdOfferTypeOf(weight, kind); });
        settings.playerGameplayItemLoadoutSO = &loadout;
        backpacks.Add(name, &settings);
    }
}

void StageFile::ReadEvents(const JsonNode& list, const Events& events) {
    for (const auto& [name, entry] : list.Members()) {
        AuthoredEvent event{.kind = entry["kind"].String()};
        // A wave is handled apart because its "config" names a template in `waveEvents` instead of
        // a configuration. The general path below would look for the name in the wrong maps.
        if (event.kind == waveKind) {
            authoredEvents.Add(name, ReadWaveEvent(entry, events));
            continue;
        }
        const Template* const* eventTemplate = events.templatesByKind.Find(event.kind);
        if (!eventTemplate) entry["kind"].Fail(fmt::format("the game has no event of the kind '{}'", event.kind));
        event.definition.eventTemplate = *eventTemplate;
        if (entry.Has("config")) {
            const std::string config = entry["config"].String();
            // The file's battles are searched before the game's configurations, so a battle hides
            // a game configuration of the same name. This is also why the battles are read before
            // the events.
            if (StageSystemConfigBattle* const* battle = battles.Find(config)) {
                event.definition.config = *battle;
            } else if (const Ref<StageSystemConfig>* given = events.configs.Find(config)) {
                event.definition.config = *given;
            } else {
                entry["config"].Fail(
                    fmt::format("neither the file's battles nor the game have a configuration '{}'", config));
            }
        }
        // An event of the wrong type would find nothing of its own to run on when the day reaches it.
        if (const ConfigTest* fits = events.configTests.Find(event.kind)) {
            if (!event.definition.config) {
                entry.Fail(fmt::format("an event of the kind '{}' needs a config", event.kind));
            }
            if (!(*fits)(event.definition.config)) {
                entry["config"].Fail(
                    fmt::format("'{}' is not a configuration of the kind '{}'", entry["config"].String(), event.kind));
            }
        }
        authoredEvents.Add(name, std::move(event));
    }
}

StageFile::AuthoredEvent StageFile::ReadWaveEvent(const JsonNode& entry, const Events& events) {
    if (!entry.Has("config")) entry.Fail("an event of the kind 'wave' needs a config");
    const JsonNode config = entry["config"];
    const Template* const* waves = events.waveEvents.Find(config.String());
    if (!waves) config.Fail(fmt::format("the game has no wave event '{}'", config.String()));
    // The definition carries a template and no configuration: the name in "config" was used up in
    // choosing the template.
    return {.kind = std::string(waveKind), .definition = {.eventTemplate = *waves}};
}

// The reference points into `authoredEvents`, which is complete before the first stage is read, so
// nothing is added to the map while a caller holds it.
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
    // The stage takes its music from its theme, so two stages with one theme share their cues,
    // including a missing one.
    stage.stageMusicAudioCue = stage.theme->music;
    stage.stageBattleMusicAudioCue = stage.theme->fightMusic;
    stage.playEnergyCost = NonNegative(entry, "playEnergyCost");
    stage.battleVictoryBaseSoftCurrency = NonNegative(entry, "battleVictoryBaseSoftCurrency");
    stage.stageEnemyBaseHealth = NonNegative(entry, "stageEnemyBaseHealth");
    stage.stageEnemyBaseDamage = NonNegative(entry, "stageEnemyBaseDamage");
    stage.victoryReward = ReadRunReward(entry["victoryReward"]);
    // Optional: without the field the stage's settings stay at their default. A name that is given
    // must be among the file's backpacks.
    if (entry.Has("backpack")) {
        MergeSystemSettingsSO* const* backpack = backpacks.Find(entry["backpack"].String());
        if (!backpack) {
            entry["backpack"].Fail(fmt::format("no backpack '{}' among the file's", entry["backpack"].String()));
        }
        stage.mergeSystemSettings = *backpack;
    }

    StageDaysSO& preset = ownedDays.emplace_back(stage.name + " days");
    // Linked before anything is put in it, because `ReadDay` and the chest check reach the preset
    // through the stage.
    stage.daysPreset = &preset;
    int waves = 0;
    // Read before the days, since `ReadDay` asks whether there are expeditions to fill a free day
    // stage. An empty list is no mistake in itself; it becomes one when a day has fewer than four
    // events.
    for (const JsonNode& name : entry["expeditions"].Items()) {
        const AuthoredEvent& event = EventOf(name);
        if (event.kind != expeditionKind) name.Fail(fmt::format("'{}' is not an expedition", name.String()));
        preset.expeditionEventDefinitions.push_back(event.definition);
    }
    // Starts empty for each stage and is filled by the first day that sleeps. Together with
    // `waves` it is passed to each `ReadDay` by reference, so later days are checked against
    // earlier ones.
    std::string sleepEvent;
    for (const JsonNode& day : entry["days"].Items()) {
        preset.days.push_back(ReadDay(day, stage, sleepEvent, waves));
    }
    if (preset.days.empty()) entry["days"].Fail("must hold at least one day");
    // Comes after the days, because a chest's day is checked against their number.
    if (entry.Has("collectableChests")) ReadCollectableChests(entry["collectableChests"], stage);
    return stage;
}

void StageFile::ReadCollectableChests(const JsonNode& list, StageSO& stage) {
    if (!list.IsList() || list.Size() != collectableChestCount) {
        list.Fail(fmt::format("must hold {} chests, one for each of the back end's slots", collectableChestCount));
    }
    const int days = static_cast<int>(stage.Days().size());
    int previousDay = 0;
    for (const JsonNode& chest : list.Items()) {
        const int day = chest["day"].Int();
        // The first chest may be earned from day 1, each later one on the day of the chest before
        // or after it. In a stage of 5 days, chests on 2, 2 and 5 pass, while 2, 1 and 5 fail at
        // the second and 2, 4 and 6 at the third.
        if (day < std::max(previousDay, 1) || day > days) {
            chest["day"].Fail(
                fmt::format("must be from 1 to the stage's {} days, and not before the chest before", days));
        }
        previousDay = day;
        AuthoredRewardSO& reward = ownedChestRewards.emplace_back(fmt::format("{} chest day {}", stage.name, day));
        reward.authoredReward = ReadRunReward(chest["reward"]);
        if (chest.Has("items")) {
            for (const auto& [id, count] : chest["items"].Members()) {
                // The chest's item list is narrower than the backpack's: the id must be among
                // those the game allows in chests, even if it names a known item.
                if (std::find(chestItems.begin(), chestItems.end(), id) == chestItems.end()) {
                    count.Fail(fmt::format("'{}' is not an item a stage chest gives", id));
                }
                if (count.Int() < 1) count.Fail("must be at least 1");
                // The file gives an exact count, so both ends of the range are the same:
                // {"chest_key_t2": 1} becomes min 1 and max 1.
                reward.authoredReward.guaranteed.items.push_back(
                    {.itemId = id, .min = count.Int(), .max = count.Int(), .multiple = 1});
            }
        }
        stage.collectableChestRewards.push_back({.day = day, .reward = &reward});
    }
}

// Checks one day and gives its events in the order written. An event at random keeps its flag and
// gets no day stage here. `sleepEvent` and `waves` belong to the stage and are updated, so the
// days must be read once each and in order.
StageSO::Day StageFile::ReadDay(const JsonNode& list, const StageSO& stage, std::string& sleepEvent, int& waves) const {
    const bool hasExpeditions = !stage.DaysPreset()->ExpeditionEventDefinitions().empty();
    StageSO::Day day;
    std::array<bool, dayStageCount> taken{};
    int placed = 0;
    bool sleeps = false;
    for (const JsonNode& entry : list.Items()) {
        const AuthoredEvent& event = EventOf(entry["event"]);
        DayStageEventSystem planned{.randomDayStage = entry.Get("randomDayStage", false),
                                    .eventDefinition = event.definition};
        // Just a fixed event has its "dayStage" read and its place marked as taken. Events at
        // random cannot clash here, as they have no place yet.
        if (!planned.randomDayStage) {
            planned.dayStage = DayStageOf(entry["dayStage"]);
            // The index counts from Morning, so the enum must list the four stages one after
            // another: Morning gives 0 and Night gives 3, the last place in the table.
            bool& stageTaken = taken[static_cast<int>(planned.dayStage) - static_cast<int>(DayStage::Morning)];
            if (stageTaken) entry["dayStage"].Fail("another event of the day is fixed on this day stage");
            stageTaken = true;
        }
        // Fixed and random events both count, as each takes up one stage of the day; more than
        // four count as four. Sleep on Night and a shop at random give 2, which leaves two stages
        // for expeditions.
        placed = std::min(placed + 1, dayStageCount);

        if (event.kind == sleepKind) {
            // The flag is tested first because a random event's `dayStage` was never set from the
            // file.
            if (planned.randomDayStage || planned.dayStage != DayStage::Night) {
                entry.Fail("sleep is fixed on Night and nowhere else");
            }
            // Empty means that no day has slept yet. Events are compared by their names in the
            // file, so two names with the same kind and configuration still count as different.
            if (!sleepEvent.empty() && sleepEvent != entry["event"].String()) {
                entry["event"].Fail(fmt::format("a stage sleeps with one event, and this one uses '{}'", sleepEvent));
            }
            sleepEvent = entry["event"].String();
            sleeps = true;
        }
        // The count goes up just for waves, as the right side of the test is skipped for other
        // kinds. The first makes it 1 and passes; a second makes it 2 and fails, even on another
        // day.
        if (event.kind == waveKind && ++waves > 1) entry["event"].Fail("a run holds at most one wave");
        if (event.kind == battleKind) {
            const std::string name = entry["event"].String();
            // The cast gives null for a configuration of another type, so the check has to come
            // before `TotalEnemies` is called.
            const Ref<StageSystemConfigBattle> battle = event.definition.config.As<StageSystemConfigBattle>();
            if (!battle) {
                entry["event"].Fail(fmt::format("the battle '{}' takes one of the file's battles as its config", name));
            }
            if (battle->TotalEnemies() < 1) {
                entry["event"].Fail(fmt::format("the battle '{}' spawns no enemy, and every battle spawns one", name));
            }
        }
        day.eventSystemDayStages.push_back(planned);
    }
    if (!sleeps) list.Fail("every day ends with sleep, fixed on Night");
    // Can be judged only once the whole list is read. Three events in a stage without expeditions
    // fail here; the same three pass when there is at least one expedition.
    if (placed < dayStageCount && !hasExpeditions) {
        list.Fail("leaves a day stage free, and the stage has no expeditions to fill it");
    }
    return day;
}

}  // namespace rm
