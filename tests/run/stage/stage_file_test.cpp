/*
 * Reads a stage file from JSON text and checks both what comes out of it and how a faulty one is
 * refused. One sound text, with a stage of two days, feeds the tests; its names resolve either
 * within the text itself or against the tables of events, enemies and items that the fixture
 * fills. Three tests read the sound text or a small variation of it, and the last spoils one
 * detail at a time and expects an error that names the file and the field. A change to the sound
 * text therefore reaches each test, and the passages to be replaced have to follow it.
 */
#include "run/stage/stage_file.h"

#include <gmock/gmock.h>

#include "combat/enemies/enemy_killable.h"
#include "combat/enemies/wave_enemy.h"
#include "engine/scene/template.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/game_assets.h"
#include "merge/backpack_item_database.h"
#include "merge/merge_grid_so.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/theme_enum.h"
#include "support/replaced.h"

namespace rm {
namespace {

using testing::HasSubstr;
using DayStage = DayNightCycleSystem::DayStage;

/// One stage of two days, to be spoilt one field at a time.
constexpr std::string_view sound = R"({
    "themes": {"moor": {"background": "scenery/ground_moor", "mask": "scenery/day_mask", "music": "music_road_day",
                        "fightMusic": "music_fight"}},
    "difficulties": {"hard": {"type": "Hard", "title": "sys_battle_difficulty_hard", "sprite": "icons/swords"}},
    "battles": {"battle_easy": {"difficulty": "hard", "merchantCoinsOnVictory": 2,
        "waves": [{"enemy": "zombie", "count": 4, "startTime": 1, "spawnInterval": [0.5, 1], "spawnX": [-3, 3],
                   "softCurrency": [0.2, 0.4]},
                  {"enemy": "king", "count": 1, "startTime": 8, "spawnInterval": [1, 1], "spawnX": [0, 0],
                   "softCurrency": [1, 2], "warning": {"difficulty": "Boss", "message": "sys_battle_warning_boss"}}],
        "items": {"initialContainerItems": ["bomb_t1"], "rollItemSequence": ["bomb_t1", "bomb_t1"],
                  "rollAdItemChance": 0.25, "luckyItemChance": 0.5}}},
    "backpacks": {"moor": {"maxItemBubbleAds": 2, "adOffers": {"CellItem": 2, "RandomItemTierAbove": 1},
                           "items": {"bomb_t1": 3}, "cellPieces": {"cell_single": 1}}},
    "events": {
        "battle": {"kind": "battle", "config": "battle_easy"},
        "wave": {"kind": "wave", "config": "wave_road"},
        "tent": {"kind": "sleep"},
        "camp": {"kind": "sleep"},
        "scout": {"kind": "expedition"}
    },
    "stages": [{
        "name": "stage_moor", "theme": "moor", "playEnergyCost": 5, "battleVictoryBaseSoftCurrency": 20,
        "stageEnemyBaseHealth": 30, "stageEnemyBaseDamage": 5, "victoryReward": {"SC": [150, 200]},
        "backpack": "moor", "expeditions": ["scout"],
        "collectableChests": [{"day": 1, "reward": {"SC": [80, 80]}}, {"day": 2, "reward": {"HC": [5, 5]}},
                              {"day": 2, "reward": {"SC": [90, 100]}, "items": {"chest_key_t2": 1}}],
        "days": [
            [{"event": "battle", "dayStage": "Evening"}, {"event": "tent", "dayStage": "Night"}],
            [{"event": "wave", "randomDayStage": true}, {"event": "tent", "dayStage": "Night"}]
        ]
    }]
})";

// Fills the lookup tables that a stage file resolves its names against: event templates, wave
// events, configurations, backpack items, pieces and enemies. The tables hold the addresses of the
// fixture's members, so a test can tell by pointer what a name led to, and a file should not be
// used beyond its test.
class StageFileTest : public testing::Test {
protected:
    StageFileTest() {
        UseGameAssets();
        // Each of these kinds is registered under its template's own name. A wave is not among
        // them: its template is found through waveEvents by the name in its config, such as
        // wave_road.
        for (const Template* kind : {&battle, &boss, &shop, &expedition, &sleep}) {
            events.templatesByKind.Add(kind->Name(), kind);
        }
        events.waveEvents.Add("wave_road", &wave);
        // A configuration that exists but is not a battle, to tell a name of the wrong type from
        // one that is unknown.
        events.configs.Add("plain", &plain);
        events.mergeItems.Add("bomb_t1", &bomb);
        events.mergeItems.Add("cell_single", &cell);
        // Registers the database's items at tiers 1 to 4, under names of the form bomb_t1, on one
        // shared template, since only the names matter here. A name already in the table is
        // skipped, so the entries made above stay. Tiers past 4 are left out, and a mistake case
        // relies on bomb_t9 being unknown.
        for (const BackpackItemData& item : BackpackItemDatabase::Get().Items()) {
            for (int tier = 1; tier <= 4; ++tier) {
                const std::string name = item.id + "_t" + std::to_string(tier);
                if (!events.mergeItems.Contains(name)) events.mergeItems.Add(name, &bomb);
            }
        }
        for (const CellPieceData& piece : BackpackItemDatabase::Get().CellPieces()) {
            if (!events.mergeItems.Contains(piece.id)) events.mergeItems.Add(piece.id, &cell);
        }
        // An entry with a pool becomes a WaveEnemyPool when a wave names it, one with a template a
        // WaveEnemyTemplate; the sound text uses zombie and king to cover one of each.
        for (const char* pooled : {"zombie", "spitter", "brute"}) events.waveEnemies.Add(pooled, {.pool = &zombies});
        events.waveEnemies.Add("king", {.enemyTemplate = &king});
        events.waveEnemies.Add("moorKing", {.enemyTemplate = &king});
        events.grid = &grid;
        // The items a stage chest may give: the sound text uses chest_key_t2, while gun_flare_t1
        // is not listed and has to be refused.
        events.chestItems = {"chest_key_t1", "chest_key_t2"};
    }

    Template battle{"battle", {}}, wave{"wave_road", {}}, boss{"boss", {}}, shop{"shop", {}};
    Template expedition{"expedition", {}}, sleep{"sleep", {}};
    Template bomb{"bomb", {}}, cell{"cell", {}}, king{"king", {}};
    StageSystemConfig plain{"plain"};
    ObjectPoolBehaviourChannel<EnemyKillable> zombies{"zombies"};
    MergeGridSO grid{"grid"};
    StageFile::Events events;
};

TEST_F(StageFileTest, ReadsAStageWithItsDays) {
    StageFile file(JsonNode::Parse(sound, StageFile::file), events);
    // A stage's id is its position in the file's list: 0 is the one stage here, and 1 is past the
    // end and gives null, as the last check shows.
    const StageSO& stage = *file.Database().GetStageById(0);

    EXPECT_EQ(stage.name, "stage_moor");
    EXPECT_EQ(stage.Theme()->name, "moor");
    EXPECT_NE(stage.Theme()->background, nullptr);
    ASSERT_TRUE(stage.StageMusicAudioCue() && stage.StageBattleMusicAudioCue());
    EXPECT_EQ(stage.StageMusicAudioCue()->name, "music_road_day");
    EXPECT_EQ(stage.StageBattleMusicAudioCue()->name, "music_fight");
    EXPECT_EQ(stage.PlayEnergyCost(), 5);
    EXPECT_EQ(stage.BattleVictoryBaseSoftCurrency(), 20);
    EXPECT_EQ(stage.StageEnemyBaseHealth(), 30);
    EXPECT_EQ(stage.StageEnemyBaseDamage(), 5);
    ASSERT_EQ(stage.VictoryReward().guaranteed.virtualCurrencies.size(), 1u);
    EXPECT_EQ(stage.VictoryReward().guaranteed.virtualCurrencies[0].info.max, 200);
    ASSERT_EQ(stage.Days().size(), 2u);
    const DayStageEventSystem& first = stage.Days()[0].eventSystemDayStages[0];
    EXPECT_FALSE(first.randomDayStage);
    EXPECT_EQ(first.dayStage, DayStage::Evening);
    EXPECT_EQ(first.eventDefinition.eventTemplate, &battle);
    EXPECT_TRUE(stage.Days()[1].eventSystemDayStages[0].randomDayStage);
    // scout gives only a kind, so its definition has the expedition template and no configuration.
    const std::vector expeditions{SystemDefinition{nullptr, &expedition}};
    EXPECT_EQ(stage.DaysPreset()->ExpeditionEventDefinitions(), expeditions);

    // Two chests share day 2, so a chest is known by its place in the list and not by its day.
    ASSERT_EQ(stage.CollectableChestRewards().size(), 3u);
    EXPECT_EQ(stage.CollectableChestRewards()[1].day, 2);
    const AuthoredRewardContents& last = stage.CollectableChestRewards()[2].reward->authoredReward.guaranteed;
    EXPECT_EQ(last.virtualCurrencies[0].info.max, 100);
    ASSERT_EQ(last.items.size(), 1u);
    EXPECT_EQ(last.items[0].itemId, "chest_key_t2");
    // A plain count stands for a fixed amount, so 1 is read as least 1 and most 1, while a
    // currency gives both ends, as in [90, 100].
    EXPECT_EQ(last.items[0].min, 1);
    EXPECT_EQ(last.items[0].max, 1);

    EXPECT_EQ(file.Database().GetStageById(1), nullptr);
}

TEST_F(StageFileTest, AThemeSetsOutWithItsLandsOwnWordsOrTheOpenMoors) {
    StageFile plain(JsonNode::Parse(sound, StageFile::file), events);
    const ThemeEnum& moor = *plain.Database().GetStageById(0)->Theme();
    EXPECT_EQ(moor.startTitle.key, ThemeEnum::moorStartTitle.key);
    EXPECT_EQ(moor.startLog.key, ThemeEnum::moorStartLog.key);

    // The closing brace is part of the replaced text, so that the new fields land inside the
    // theme. The file gives only keys; the tables, System for the title and Dialogues for the log,
    // are not written in it.
    const std::string own = Replaced(sound, R"("fightMusic": "music_fight"})",
                                     R"("fightMusic": "music_fight", "startTitle": "sys_bog", "startLog": "log_bog"})");
    StageFile bog(JsonNode::Parse(own, StageFile::file), events);
    const ThemeEnum& theme = *bog.Database().GetStageById(0)->Theme();
    EXPECT_EQ(theme.startTitle.table, "System");
    EXPECT_EQ(theme.startTitle.key, "sys_bog");
    EXPECT_EQ(theme.startLog.table, "Dialogues");
    EXPECT_EQ(theme.startLog.key, "log_bog");
}

TEST_F(StageFileTest, ReadsTheBattlesAndTheBackpackThatTheStagePlays) {
    StageFile file(JsonNode::Parse(sound, StageFile::file), events);
    const StageSO& stage = *file.Database().GetStageById(0);

    // The battle's own fields need the config as its concrete type, so the cast is checked before
    // anything is read through it.
    const auto battle = stage.Days()[0].eventSystemDayStages[0].eventDefinition.config.As<StageSystemConfigBattle>();
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->difficulty->type, BattleDifficultySO::Type::Hard);
    EXPECT_EQ(battle->difficulty->title.key, "sys_battle_difficulty_hard");
    EXPECT_NE(battle->difficulty->sprite, nullptr);
    EXPECT_EQ(battle->merchantCoinsOnVictory, 2);
    EXPECT_FALSE(battle->giveAmmoOnVictory);
    EXPECT_EQ(battle->TotalEnemies(), 5);
    ASSERT_EQ(battle->waves.size(), 2u);
    const Wave& first = battle->waves[0];
    EXPECT_EQ(first.startTime, 1);
    EXPECT_EQ(first.spawnIntervalRange, Vec2(0.5f, 1));
    EXPECT_EQ(first.enemy->count, 4);
    EXPECT_EQ(first.enemy->spawnPositionBoundsX, Vec2(-3, 3));
    EXPECT_EQ(first.enemy->baseSoftCurrencyVictoryMultiplier, Vec2(0.2f, 0.4f));
    EXPECT_EQ(first.enemy.As<WaveEnemyPool>()->enemyChannel.Get(), &zombies);
    EXPECT_FALSE(first.enemy->warning);
    const Ref<WaveEnemy>& king = battle->waves[1].enemy;
    // The local king hides the fixture's template of that name, hence the explicit this.
    EXPECT_EQ(king.As<WaveEnemyTemplate>()->enemyPrefab, &this->king);
    EXPECT_EQ(king->warning->difficulty, BattleDifficultySO::Type::Boss);
    const BattleMergeItemConfig& items = *battle->battleMergeItemConfig;
    EXPECT_EQ(items.initialContainerItems, std::vector<const Template*>{&bomb});
    EXPECT_EQ(items.rollItemSequence.size(), 2u);
    EXPECT_FLOAT_EQ(items.rollAdItemChance, 0.25f);
    EXPECT_FLOAT_EQ(items.luckyItemChance, 0.5f);

    const MergeSystemSettingsSO& backpack = *stage.MergeSystemSettings();
    // The grid comes from the fixture's tables; the file does not name one.
    EXPECT_EQ(backpack.grid.Get(), &grid);
    EXPECT_EQ(backpack.maxItemBubbleAds, 2);
    EXPECT_EQ(backpack.adOfferTypePool.size(), 2u);
    EXPECT_EQ(backpack.playerGameplayItemLoadoutSO->loadoutItemPool.size(), 1u);
    EXPECT_EQ(backpack.playerGameplayItemLoadoutSO->cellMergeItemPool.size(), 1u);
}

// Each case replaces one passage of the sound text, reads the result and looks for the message,
// which gives the path of the field at fault and the start of the reason. The message is matched
// as a part of the whole error, so it may leave out the front of a long path, as in
// waves[1].warning.difficulty, or the end of the sentence.
TEST_F(StageFileTest, ReportsEachMistakeWithItsField) {
    // The from text has to match the sound text letter for letter, spaces included. Some
    // replacements need a second look. Moving the waves to a field called spare leaves valid JSON
    // with an empty wave list. Without expeditions, the first day has two of its four stages
    // filled and nothing for the rest. A wave added to the first day is reported on the second,
    // where the one too many is met. Dropping a chest leaves two of three, and chest days 0 and 3
    // lie just outside the stage's two days.
    const struct {
        std::string_view from, to, message;
    } cases[] = {
        {R"("theme": "moor")", R"("theme": "fen")", "stages[0].theme: no theme 'fen'"},
        {"scenery/day_mask", "scenery/no_mask", "themes.moor.mask: no art"},
        {R"("music_fight")", R"("music_rave")", "themes.moor.fightMusic: no sound cue 'music_rave'"},
        {R"("kind": "wave")", R"("kind": "flood")", "events.wave.kind: the game has no event of the kind 'flood'"},
        {R"("config": "wave_road")", R"("config": "wave_sky")",
         "events.wave.config: the game has no wave event 'wave_sky'"},
        {R"("kind": "wave", "config": "wave_road")", R"("kind": "wave")",
         "events.wave: an event of the kind 'wave' needs a config"},
        {R"("config": "battle_easy")", R"("config": "battle_hard")",
         "events.battle.config: neither the file's battles nor the game have a configuration 'battle_hard'"},
        {R"("playEnergyCost": 5)", R"("playEnergyCost": -5)", "stages[0].playEnergyCost: must not be negative"},
        {R"({"SC": [150, 200]})", R"({"EN": [1, 2]})", "stages[0].victoryReward.EN: 'EN' is not a currency"},
        {"[150, 200]", "[200, 150]", "stages[0].victoryReward.SC: must be [least, most]"},
        {R"(["scout"])", R"(["wave"])", "stages[0].expeditions[0]: 'wave' is not an expedition"},
        {R"(["scout"])", "[]", "stages[0].days[0]: leaves a day stage free"},
        {R"({"event": "battle", "dayStage": "Evening"})", R"({"event": "battle", "dayStage": "Night"})",
         "stages[0].days[0][1].dayStage: another event of the day is fixed on this day stage"},
        {R"("dayStage": "Evening")", R"("dayStage": "Dusk")", "stages[0].days[0][0].dayStage: 'Dusk' is not"},
        {R"({"event": "battle", "dayStage": "Evening"})", R"({"event": "batle", "dayStage": "Evening"})",
         "stages[0].days[0][0].event: no event 'batle'"},
        // Sleep on Night, fixed, every day, with one sleep event for the whole stage.
        {R"({"event": "wave", "randomDayStage": true}, {"event": "tent", "dayStage": "Night"})",
         R"({"event": "wave", "randomDayStage": true})", "stages[0].days[1]: every day ends with sleep"},
        {R"({"event": "battle", "dayStage": "Evening"})", R"({"event": "tent", "dayStage": "Evening"})",
         "stages[0].days[0][0]: sleep is fixed on Night and nowhere else"},
        {R"({"event": "wave", "randomDayStage": true})", R"({"event": "tent", "randomDayStage": true})",
         "stages[0].days[1][0]: sleep is fixed on Night and nowhere else"},
        {R"({"event": "wave", "randomDayStage": true}, {"event": "tent", "dayStage": "Night"})",
         R"({"event": "wave", "randomDayStage": true}, {"event": "camp", "dayStage": "Night"})",
         "stages[0].days[1][1].event: a stage sleeps with one event, and this one uses 'tent'"},
        {R"({"event": "battle", "dayStage": "Evening"})", R"({"event": "wave", "dayStage": "Evening"})",
         "stages[0].days[1][0].event: a run holds at most one wave"},
        // Battles, their waves and items, and the backpacks.
        {R"("waves": [)", R"("waves": [], "spare": [)",
         "stages[0].days[0][0].event: the battle 'battle' spawns no enemy"},
        {R"("kind": "battle", "config": "battle_easy")", R"("kind": "battle", "config": "plain")",
         "stages[0].days[0][0].event: the battle 'battle' takes one of the file's battles"},
        {R"("difficulty": "hard")", R"("difficulty": "easy")", "battles.battle_easy.difficulty: no difficulty 'easy'"},
        {R"("type": "Hard")", R"("type": "Tough")", "difficulties.hard.type: 'Tough' is not Default"},
        {R"("enemy": "zombie")", R"("enemy": "ghost")", "battles.battle_easy.waves[0].enemy: the game has no wave"},
        {"[0.5, 1]", "[1, 0.5]", "battles.battle_easy.waves[0].spawnInterval: must be [least, most], with"},
        {R"("softCurrency": [0.2, 0.4])", R"("softCurrency": [-1, 0.4])",
         "battles.battle_easy.waves[0].softCurrency: must not be negative"},
        {R"("difficulty": "Boss")", R"("difficulty": "Huge")", "waves[1].warning.difficulty: 'Huge' is not"},
        {R"(["bomb_t1"])", R"(["bomb_t9"])",
         "battles.battle_easy.items.initialContainerItems[0]: the game has no backpack item or piece 'bomb_t9'"},
        {R"("luckyItemChance": 0.5)", R"("luckyItemChance": 1.5)", "items.luckyItemChance: must be from 0 to 1"},
        {R"({"bomb_t1": 3})", R"({"bomb_t1": 0})", "backpacks.moor.items.bomb_t1: must be above 0"},
        {R"({"cell_single": 1})", "{}", "backpacks.moor.cellPieces: must hold at least one entry"},
        {R"("RandomItemTierAbove": 1)", R"("Gift": 1)", "backpacks.moor.adOffers.Gift: 'Gift' is not CellItem"},
        {R"("backpack": "moor")", R"("backpack": "fen")", "stages[0].backpack: no backpack 'fen'"},
        {R"([{"day": 1, "reward": {"SC": [80, 80]}}, )", "[", "stages[0].collectableChests: must hold 3 chests"},
        {R"({"day": 1, "reward")", R"({"day": 3, "reward")", "stages[0].collectableChests[0].day: must be"},
        {R"({"day": 1, "reward")", R"({"day": 0, "reward")", "stages[0].collectableChests[0].day: must be"},
        {R"({"HC": [5, 5]})", R"({"EN": [5, 5]})", "stages[0].collectableChests[1].reward.EN: 'EN' is not"},
        {R"("chest_key_t2": 1)", R"("gun_flare_t1": 1)",
         "stages[0].collectableChests[2].items.gun_flare_t1: 'gun_flare_t1' is not an item a stage chest gives"},
        {R"("chest_key_t2": 1)", R"("chest_key_t2": 0)", "stages[0].collectableChests[2].items.chest_key_t2: must be"},
    };
    for (const auto& [from, to, message] : cases) {
        // A file is refused while it is being constructed, so there is no need to ask for its
        // database. Only DataError is caught: an exception of another type leaves the loop and
        // fails the test with the remaining cases untried.
        try {
            StageFile file(JsonNode::Parse(Replaced(sound, from, to), StageFile::file), events);
            // Reached only if the reader accepts the spoilt text. ADD_FAILURE records this and
            // lets the loop go on to the next case.
            ADD_FAILURE() << "no error for " << to;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << to;
            EXPECT_THAT(error.what(), HasSubstr(StageFile::file)) << to;
            // Within a stage, the stage is named too.
            if (message.starts_with("stages[0]")) EXPECT_THAT(error.what(), HasSubstr("(stage 'stage_moor')")) << to;
        }
    }
}

}  // namespace
}  // namespace rm
