/*
 * Drives the expedition's scavenge event from the container's approach to the hero's leaving, with
 * a recording panel in place of the real one. The fixture fills the settings, loadout, stage and
 * config, starts the merge runtime, and only then makes the event from its template. Meet starts
 * the event and runs it until the container has arrived; the test then plays the player by calling
 * the callbacks the panel has kept. The loot tests skip this path and call RollLoot directly on
 * the runtime's grid. Shared stage data is put back when the fixture goes.
 */
#include "content/gameplay/expedition_event.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/fight/enemy_templates.h"
#include "content/fight/road.h"
#include "content/fight/road_scroll.h"
#include "content/shared_assets.h"
#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/texts/localization.h"
#include "merge/active_merge_item.h"
#include "merge/cell_merge_item.h"
#include "merge/merge_item_template_data.h"
#include "merge/merge_system_runtime.h"
#include "profile/player_information.h"
#include "run/expedition/expedition_scavenge_so.h"
#include "run/expedition/expedition_scavenge_sub_system.h"
#include "run/expedition/expedition_system.h"
#include "run/outcomes/day_stage_log.h"
#include "run/outcomes/outcome_so.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

using DayStage = DayNightCycleSystem::DayStage;
using Offer = MergeItemToInstantiate;
using Tier = MergeableMergeItem::Tier;

/// Stands for the day-event screen's scavenge panel: notes each phase and keeps what it was handed to act on.
class RecordingScavengePanel final : public Component, public IExpeditionScavengePanel {
public:
    // Keeps both choices without calling either, so the event waits at the question until a test
    // accepts one.
    void InitializeContainerOpenQuestionPhase(const DayStageLog& log, Choice leftChoice, Choice rightChoice) override {
        phases.push_back("question: " + log.description);
        left = std::move(leftChoice);
        right = std::move(rightChoice);
    }
    // Completes at once, with no leaving text to wait for, so the event has already ended when the
    // left choice's onClickAccept returns.
    void ChoseLeft(const DayStageLog& log, std::function<void()> onComplete) override {
        phases.push_back("left: " + log.description);
        onComplete();
    }
    void CompleteChoiceEvent() override { phases.push_back("scanning"); }
    void InitializeBadLuckPhase(const DayStageLogOutcomeModifier& log, std::function<void()> callback) override {
        phases.push_back("bad luck: " + log.description);
        badLuckModifiers = log.modifiers;
        callback();
    }
    // The callback is only stored: loot is handed over when a test calls open, which is empty
    // until this phase has come.
    void InitializeOpenPhase(std::function<void()> onGreenButtonPressed) override {
        phases.push_back("open");
        open = std::move(onGreenButtonPressed);
    }
    void InitializeMergePhase(Ref<MergeSystemSettingsSO>, std::vector<Offer> loot, LuckType, int day, DayStage,
                              std::function<void()> onFlowEnded) override {
        phases.push_back("merge on day " + std::to_string(day));
        offers = std::move(loot);
        flowEnded = std::move(onFlowEnded);
    }
    void Complete() override { phases.push_back("gone"); }

    std::vector<std::string> phases;
    Choice left, right;
    std::function<void()> open, flowEnded;
    std::vector<Offer> offers;
    std::vector<Ref<OutcomeModifier>> badLuckModifiers;
};

/// The expedition event as the game makes it, always scavenging a crate, with a stage whose loadout holds one item
/// in its four tiers, and a run's backpack.
class ScavengeTest : public EngineTest {
protected:
    ScavengeTest() : analytics(Device::Install<ScriptedAnalytics>()) {
        Localization::Load();
        // Goes from the last tier down, because each template needs a pointer to the next one. For
        // tier 3, items[3] already holds tier 4; tier 4 itself has nothing above it and gets null.
        for (int tier = 4; tier >= 1; --tier) {
            const Template* next = tier < 4 ? items[tier] : nullptr;
            // As the game's items, each template tells its tier and the next without being made.
            const MergeItemTemplateData about{
                .itemID = "bolt", .mergeable = true, .tier = static_cast<Tier>(tier), .nextTier = next};
            items[tier - 1] = &itemTemplates.emplace_back(
                "bolt_t" + std::to_string(tier),
                [tier, next](Builder root) {
                    auto& item = root.Add<ActiveMergeItem>();
                    item.itemID = "bolt";
                    item.tier = static_cast<Tier>(tier);
                    item.nextTierMeageableMergeItemTemplate = next;
                },
                about);
        }
        piece = &itemTemplates.emplace_back("piece", [](Builder root) { root.Add<CellMergeItem>(); });
        loadout.cellMergeItemPool.Add(piece, 1);
        settings.playerGameplayItemLoadoutSO = &loadout;
        settings.grid = &grid;
        settings.maxItemBubbleAds = 3;
        grid.ResetCells();
        // The top two rows open, the rest for cell pieces.
        for (MergeGridCell& cell : grid.cells) cell.isLocked = cell.position.y >= 2;
        stage.mergeSystemSettings = &settings;
        Assets().currentStage.SetValue(&stage);
        // Started only now, when the grid's cells, the loadout and the stage's settings are in
        // place.
        runtime = &MergeSystemRuntime::Start(&settings);

        failure.logMessage = {"Dialogues", "log_fail_splinters"};
        failure.modifiers = {&splinters};
        crate.name = "crate";
        crate.sprite = &Sprite::Get("props/crate");
        crate.questionLogMessage = {"Dialogues", "log_scavenge_crate_question"};
        crate.ignoreLogMessage = {"Dialogues", "log_scavenge_crate_ignore"};
        crate.questionOptionIgnore = {"System", "sys_scavenge_ignore"};
        crate.questionOptionTry = {"System", "sys_scavenge_try"};
        crate.failOutcomes = {&failure};
        // The one luck type in the pool, so each scavenge draws it. It leaves the item's tier as
        // drawn, which lets a test expect exactly the template it put in the loadout.
        crate.luckTypePool.Add(LuckType::GoodOne, 1);
        config.expeditionScavenges = {&crate};
        config.subSystemsPool.Add(1, 1);

        Enemies().topScreenHeightWorldUnit.SetValue(topOfScreen);
        Enemies().playerPositionY.SetValue(heroY);
        LoadScene([this](SceneBuilder& scene) {
            SceneObject& made = ExpeditionEventTemplate().Instantiate(scene.Root("world"));
            event = &made.Get<ExpeditionSystem>();
            scavenge = made.FindInChildren<ExpeditionScavengeSubSystem>().Get();
            panel = &scene.Root("panel").Add<RecordingScavengePanel>();
            scavenge->scavengePanel = panel;
        });
        scavenge->OnPropArrived.Add(this, [this] { ++arrivals; });
        scavenge->OnHeroLeaves.Add(this, [this](std::optional<bool> success) { left = success; });
        ExpeditionScavengeSubSystem::OnPropIsApproachingPlayer.Add(this, [this] { ++approachSteps; });
        event->StageEnded.Add(this, [this] { ++ends; });
    }
    // The current stage points at this fixture's own member and would dangle after it. The stage
    // progress is static too, and a stageId left behind would reach the next test.
    ~ScavengeTest() override {
        PlayerInformation::playerStageProgress = {};
        Assets().currentStage.SetValue(nullptr);
    }

    // The chance must be in the crate before the event starts. Stage 0 lets a try succeed whatever
    // the chance is; the tests that want the chance to count pass 1.
    void Meet(int stageId, float successChance) {
        PlayerInformation::playerStageProgress.stageId = stageId;
        crate.successChance = successChance;
        event->ApplyConfig(&config);
        event->PreStartSystem();
        event->StartSystem(DayStage::Afternoon, 2, false);
        // The container travels from two units above the screen's top to two units above the hero:
        // from 11 to -3, so 14 units at propSpeed. The extra 0.1 seconds makes sure it has
        // arrived.
        RunFor((topOfScreen + 2 - heroY - 2) / ExpeditionScavengeSubSystem::propSpeed + 0.1);
    }
    std::string Choice(std::size_t event) const {
        const auto& parameters = analytics.events.at(event).parameters;
        return std::get<std::string>(parameters.back().value);
    }
    SpriteRenderer& Prop() const { return *scavenge->propSpriteRenderer; }

    static constexpr float topOfScreen = 9;
    static constexpr float heroY = -5;
    ScriptedAnalytics& analytics;
    // A deque, because the templates point at one another and items points into it: adding at the
    // end leaves the earlier elements where they are.
    std::deque<Template> itemTemplates;
    // Indexed by tier less one: items[0] is tier 1 and items[3] is tier 4.
    const Template* items[4] = {};
    const Template* piece = nullptr;
    PlayerGameplayItemLoadoutSO loadout{"loadout"};
    MergeGridSO grid{"grid"};
    MergeSystemSettingsSO settings{"settings"};
    StageSO stage{"stage"};
    MergeSystemRuntime* runtime = nullptr;
    OutcomeModifier splinters{"splinters"};
    OutcomeSO failure{"splinters"};
    ExpeditionScavengeSO crate{"crate"};
    StageSystemConfigExpedition config{"expedition"};
    ExpeditionSystem* event = nullptr;
    ExpeditionScavengeSubSystem* scavenge = nullptr;
    RecordingScavengePanel* panel = nullptr;
    int arrivals = 0, approachSteps = 0, ends = 0;
    // The outer optional tells whether the hero has left at all, the inner one how the try went.
    // Empty means still there, a held empty value means left without trying, and true or false is
    // the result of a try.
    std::optional<std::optional<bool>> left;
};

// The chance is 0 and the choice says so, yet the try succeeds, because the stage is the first.
// The event ends only when the merge flow does, not when the container opens.
TEST_F(ScavengeTest, OnTheFirstStageEveryTryOpensTheContainerIntoTheBackpack) {
    loadout.loadoutItemPool.Add(items[0], 1);
    Meet(0, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_GT(approachSteps, 10) << "the hero's looks follow the container all the way";
    EXPECT_NEAR(Prop().Object().LocalPosition().y, heroY + 2, 1e-3);
    ASSERT_THAT(panel->phases, testing::ElementsAre(testing::StartsWith("question: A wooden crate")));
    EXPECT_EQ(panel->right.outcomeModifier->GetDescription(), "0% chance");

    panel->right.onClickAccept();
    EXPECT_EQ(Choice(0), "right");
    RunFor(ExpeditionScavengeSubSystem::scanSeconds + ExpeditionScavengeSubSystem::successTextSeconds + 1.2);
    ASSERT_THAT(panel->phases, testing::ElementsAre(testing::_, "scanning", "open")) << "the opening clip has played";
    EXPECT_EQ(scavenge->Success(), true);

    panel->open();
    ASSERT_EQ(panel->offers.size(), 1u) << "no ad offer without ads in the run";
    EXPECT_EQ(panel->offers[0].mergeItemTemplate, items[0]);
    EXPECT_EQ(panel->offers[0].position, ExpeditionScavengeSubSystem::itemPosition);
    EXPECT_FALSE(panel->offers[0].lockedByAD);
    EXPECT_EQ(ends, 0);
    panel->flowEnded();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(left, std::optional<bool>(true));
    RunFor(4);
    EXPECT_EQ(panel->phases.back(), "gone") << "the container sinks away behind the hero";
    EXPECT_FALSE(Prop().Object().IsActiveSelf());
}

// On stage 1 a chance of 0 does count, so the try must fail. The panel calls back at once in the
// bad luck phase, so the event has ended as soon as the scan is over.
TEST_F(ScavengeTest, AFailedTryCostsOneOfTheContainersFailures) {
    loadout.loadoutItemPool.Add(items[0], 1);
    Meet(1, 0);
    panel->right.onClickAccept();
    RunFor(ExpeditionScavengeSubSystem::scanSeconds / 2);
    EXPECT_GT(Prop().color.r, 0.1f) << "the scan brings the darkened container back to its colours";
    EXPECT_LT(Prop().color.r, 0.9f) << "the scan brings the darkened container back to its colours";
    RunFor(ExpeditionScavengeSubSystem::scanSeconds / 2 + 0.1);
    EXPECT_EQ(Prop().color, Color::White());
    EXPECT_THAT(panel->phases, testing::ElementsAre(testing::_, "scanning", testing::StartsWith("bad luck: The lid")));
    EXPECT_THAT(panel->badLuckModifiers, testing::ElementsAre(Ref<OutcomeModifier>(&splinters)));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(left, std::optional<bool>(false));
}

// The chance is 1, so loot here could only mean that leaving was treated as a try.
TEST_F(ScavengeTest, LeavingTheContainerSendsOneChoiceAndEndsWithoutLoot) {
    Meet(1, 1);
    panel->left.onClickAccept();
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "expedition_scavenge_choice");
    EXPECT_EQ(Choice(0), "left");
    EXPECT_THAT(panel->phases, testing::ElementsAre(testing::_, testing::StartsWith("left: You left the crate")));
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(left.has_value());
    EXPECT_FALSE(left->has_value()) << "the plain leaving emote";
    EXPECT_TRUE(panel->offers.empty());
}

TEST_F(ScavengeTest, LuckRaisesTheItemByTiersUpToTheLast) {
    struct Case {
        LuckType luck;
        int drawnTier, lootTier;
    };
    // BadOne and GoodOne leave the tier alone, GoodTwo adds one and GoodThree two, stopping at
    // four: tier 3 with GoodThree would be 5 and gives 4.
    const Case cases[] = {{LuckType::BadOne, 2, 2},    {LuckType::GoodOne, 2, 2},   {LuckType::GoodTwo, 1, 2},
                          {LuckType::GoodThree, 1, 3}, {LuckType::GoodThree, 3, 4}, {LuckType::GoodThree, 4, 4}};
    for (const Case& c : cases) {
        loadout.loadoutItemPool = {};
        loadout.loadoutItemPool.Add(items[c.drawnTier - 1], 1);
        const std::vector<Offer> loot = scavenge->RollLoot(c.luck, loadout, *runtime, false);
        ASSERT_EQ(loot.size(), 1u);
        EXPECT_EQ(loot[0].mergeItemTemplate, items[c.lootTier - 1]) << LuckName(c.luck) << " on tier " << c.drawnTier;
    }
}

TEST_F(ScavengeTest, AdOffersFollowWhatTheBackpackHolds) {
    // Rolls with a single kind of ad offer in the pool and returns the offered template, or null
    // if there was none. The first entry is the ordinary item, so an ad offer shows as a second
    // one. BadOne keeps luck from raising the tier.
    const auto adOffer = [this](AdOfferType kind) -> const Template* {
        settings.adOfferTypePool = {};
        settings.adOfferTypePool.Add(kind, 1);
        const std::vector<Offer> loot = scavenge->RollLoot(LuckType::BadOne, loadout, *runtime, true);
        if (loot.size() < 2) return nullptr;
        EXPECT_TRUE(loot[1].lockedByAD);
        EXPECT_EQ(loot[1].position, ExpeditionScavengeSubSystem::adOfferPosition);
        return loot[1].mergeItemTemplate;
    };
    // The grid keeps what is placed for the rest of the test, so each step below builds on the
    // ones before it.
    const auto place = [this](const Template& made, Vec2Int at, std::vector<Vec2Int> shape = {{0, 0}}) {
        MergeItem& item = made.Instantiate().Get<MergeItem>();
        item.SetShapeOffsets(std::move(shape));
        ASSERT_TRUE(runtime->RuntimeGrid().PlaceItem(at, item));
    };
    // The loadout draws tier 2, so one tier up is items[2], although a cell item was asked for.
    loadout.loadoutItemPool.Add(items[1], 1);
    place(*items[0], {0, 0});
    place(*items[0], {1, 0});
    EXPECT_EQ(adOffer(AdOfferType::CellItem), items[2]) << "with two placed items, always an item one tier up";
    loadout.loadoutItemPool = {};
    loadout.loadoutItemPool.Add(items[3], 1);
    EXPECT_EQ(adOffer(AdOfferType::ContextualItem), nullptr) << "nothing above the last tier";

    // The third item changes the rule: the kind asked for now decides. The grid holds tiers 1, 1
    // and 4, so the contextual offer finds nothing, while the cell offer gives a piece.
    place(*items[3], {2, 0});
    EXPECT_EQ(adOffer(AdOfferType::ContextualItem), nullptr) << "nothing placed of tier two or three to copy";
    EXPECT_EQ(adOffer(AdOfferType::CellItem), piece);
    // Three pieces of three cells each, in columns 2 to 4 of rows 2, 3 and 4, which the fixture
    // left locked for cell pieces.
    for (int row = 2; row <= 4; ++row) {
        auto& three = piece->Instantiate().Get<CellMergeItem>();
        three.SetShapeOffsets({{0, 0}, {1, 0}, {2, 0}});
        ASSERT_TRUE(runtime->RuntimeGrid().PlaceCellItem({2, row}, three));
    }
    place(*items[1], {3, 0});
    // Which of the two fallbacks comes is drawn anew on each roll, so many rolls are gathered into
    // a set. Null belongs to it: the loadout draws tier 4, which has no tier above.
    std::set<const Template*> offered;
    for (int i = 0; i < 40; ++i) offered.insert(adOffer(AdOfferType::CellItem));
    EXPECT_THAT(offered, testing::UnorderedElementsAre(items[1], nullptr))
        << "with every three-piece cell placed, a copy of a tier-two item, or a tier above the last: nothing";
}

/// The container on the road as it opens, for a person to hold beside the mock-up.
class ScavengePictureTest : public ScavengeTest {
protected:
    static constexpr float orthographicSize = 8.89f;

    ScavengePictureTest() : display(540, 960) {
        LoadScene(
            [](SceneBuilder& scene) {
                scene.Root("camera").At(0, 0, -10).Add<Camera>().SetOrthographicSize(orthographicSize);
                BuildRoad(scene.Root("road"), RoadTheme::Moor);
            },
            "Road");
    }
    // Runs before the base's destructor and before the display goes, so the road is unloaded while
    // both still stand.
    ~ScavengePictureTest() override { Scenes::Unload("Road"); }

    OffscreenDisplay display;
};

TEST_F(ScavengePictureTest, AContainerOpensBesideTheRoad) {
    loadout.loadoutItemPool.Add(items[0], 1);
    // Being on the first stage, the try succeeds for certain; the 0.65 only gives the question a
    // chance to show.
    Meet(0, 0.65f);
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    display.SavePicture(folder / "scavenge_question.png");
    panel->right.onClickAccept();
    RunFor(ExpeditionScavengeSubSystem::scanSeconds + 0.4);
    display.SavePicture(folder / "scavenge_found.png");
    // This picture falls 0.6 seconds after the scan and the success text, half of the 1.2 that the
    // first test allows for the opening clip.
    RunFor(ExpeditionScavengeSubSystem::successTextSeconds + 0.2);
    display.SavePicture(folder / "scavenge_opening.png");
    EXPECT_TRUE(Prop().Object().IsActiveInHierarchy());
}

}  // namespace
}  // namespace rm
