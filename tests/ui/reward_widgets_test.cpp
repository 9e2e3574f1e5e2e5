/*
 * Checks how a reward grant becomes a list of cards, how those cards are dealt out to slots, and
 * how one card takes its colours from a tier. The first two steps follow on from each other:
 * BuildGrantResultRollDisplayList orders and splits a grant, and Display places such a list in the
 * slots of a summary. RewardItems supplies the registered items that both look up by id, and the
 * slots are the bare ones built beside it.
 */
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/modules/modular_scene_object.h"
#include "support/engine_test.h"
#include "ui/reward_items.h"
#include "ui/rewards/reward_card_reveal.h"
#include "ui/rewards/reward_grant_summary.h"

namespace rm {
namespace {

class RewardWidgetsTest : public EngineTest {
protected:
    // Makes the stackable slots before the single ones, so they begin as siblings in that order.
    // With three of each, "single_0" starts at index 3, which lets a test see Display move it.
    RewardGrantSummary& Summary(int stacks, int singles) {
        const Builder root(SceneObject::Create("summary"));
        auto& summary = root.Add<RewardGrantSummary>();
        for (int i = 0; i < stacks; ++i) {
            summary.itemSlotsStackable.push_back(&AddBareSlot(root.Box("stack_" + std::to_string(i))));
        }
        for (int i = 0; i < singles; ++i) {
            summary.itemSlotsNonStackableClean.push_back(&AddBareSlot(root.Box("single_" + std::to_string(i))));
        }
        return summary;
    }

    // Built before a test's body runs, so the item ids used there are already registered.
    RewardItems items;
};

TEST_F(RewardWidgetsTest, AGrantIsCurrenciesThenEnergyThenOneCardPerStackOrPiece) {
    RewardSystem::GrantResult grant;
    // Added in the reverse of the order expected by kind, so the result can't just follow the
    // order of adding. Mittens don't stack and give three cards of 1; the blueprint stacks and
    // gives one card of 7.
    grant.items.Add("gloves_mittens", 3);
    grant.items.Add("blueprint_gloves", 7);
    grant.energies.Add("EN", 5);
    grant.virtualCurrencies.Add("SC", 50);
    const std::vector<RollDisplay> expected{
        {"resource_sc", DisplayType::VIRTUAL_CURRENCY, 50}, {"resource_en", DisplayType::ENERGY, 5},
        {"gloves_mittens", DisplayType::ITEM, 1},           {"gloves_mittens", DisplayType::ITEM, 1},
        {"gloves_mittens", DisplayType::ITEM, 1},           {"blueprint_gloves", DisplayType::ITEM, 7}};
    EXPECT_EQ(RewardGrantSummary::BuildGrantResultRollDisplayList(grant), expected);

    // An id that no item is registered under makes the whole list fail instead of dropping that
    // card.
    grant.items.Add("no_such_item", 1);
    EXPECT_THROW(RewardGrantSummary::BuildGrantResultRollDisplayList(grant), std::invalid_argument);
}

TEST_F(RewardWidgetsTest, EachCardTakesTheNextSlotOfItsKindAtItsOwnPlace) {
    RewardGrantSummary& summary = Summary(3, 3);
    // The currency and the blueprint both take stackable slots, the first and second of them,
    // while the mittens take the first single one. The sibling index then has to follow the card
    // list, 0, 1, 2, across both kinds.
    const std::vector<RollDisplay> cards{{"resource_sc", DisplayType::VIRTUAL_CURRENCY, 50},
                                         {"gloves_mittens", DisplayType::ITEM, 1},
                                         {"blueprint_gloves", DisplayType::ITEM, 7}};
    std::vector<std::string> shown;
    summary.Display(cards, [&](const RollDisplay& card, ModularSceneObject& slot) {
        shown.push_back(card.itemID + "@" + slot.Object().name + "#" + std::to_string(slot.Object().SiblingIndex()));
    });
    EXPECT_THAT(shown, testing::ElementsAre("resource_sc@stack_0#0", "gloves_mittens@single_0#1",
                                            "blueprint_gloves@stack_1#2"));
    EXPECT_FALSE(summary.itemSlotsStackable[2]->Object().IsActiveSelf()) << "slots left over are hidden";
    EXPECT_EQ(summary.itemSlotsStackable[1]->GetModule<GOModuleText>("qty")->text->Content(), "7");

    // The returned sequence is kept so that the test can ask later whether the animation has
    // ended.
    Sequence stamping = summary.DOAnimatedDisplay(cards);
    RunFrames();
    EXPECT_GT(summary.itemSlotsStackable[0]->Object().LocalScale().x, 1) << "stamped in large, then settling";
    RunFor(1);
    EXPECT_FALSE(stamping.IsActive());
    for (const auto& slot : summary.itemSlotsNonStackableClean) EXPECT_LE(slot->Object().LocalScale().x, 1);

    // Four single pieces for three single slots. The free stackable slots don't count, so Display
    // throws.
    const std::vector<RollDisplay> tooMany(4, {"gloves_mittens", DisplayType::ITEM, 1});
    EXPECT_THROW(summary.Display(tooMany), std::length_error);
}

TEST_F(RewardWidgetsTest, ACardTakesItsTiersLook) {
    const Builder root(SceneObject::Create("card"));
    auto& card = root.Add<RewardCardReveal>();
    for (Ref<Image>* image : {&card.bgImage, &card.bgPatternImage, &card.bgSolidImage, &card.BackFramerImage,
                              &card.glowSoftImage, &card.glowSmallImage, &card.glowBigImage}) {
        *image = &root.Box("image").Add<Image>();
    }
    using Look = RewardCardReveal::TierConfiguration;
    // Gives each configuration its own colour and its own particles object, so the colour found on
    // the card tells which configuration was chosen.
    const auto look = [&](Look& configuration, std::uint32_t colour) {
        configuration.midColor = Color::Hex(colour);
        configuration.revealParticlesObject = root.Box("particles").Object();
    };
    look(card.defaultConfiguration, 0x000001);
    look(card.commonConfiguration, 0x000002);
    look(card.rareConfiguration, 0x000003);
    look(card.excelentConfiguration, 0x000004);
    look(card.epicConfiguration, 0x000005);
    look(card.legendaryConfiguration, 0x000006);
    // Pairs a tier with the number of the colour expected. Sub-tiers go with their whole tier, so
    // T4 and T4_3 both give 5, and T6 shares 6 with T5_4. No tier, T0 and the unknown value 70
    // fall back to the default, 1.
    const std::pair<std::optional<Tier>, std::uint32_t> cases[] = {
        {std::nullopt, 1}, {Tier::T0, 1},   {Tier::T1, 2},   {Tier::T2, 3}, {Tier::T3_2, 4},
        {Tier::T4, 5},     {Tier::T4_3, 5}, {Tier::T5_4, 6}, {Tier::T6, 6}, {static_cast<Tier>(70), 1}};
    for (const auto& [tier, colour] : cases) {
        card.Initialize(tier, true, false, true).PlayRarityRevealParticles();
        EXPECT_EQ(card.bgImage->color, Color::Hex(colour)) << static_cast<int>(tier.value_or(Tier::T0));
        EXPECT_EQ(card.glowBigImage->color, Color::Hex(colour));
        EXPECT_TRUE(card.Configuration().revealParticlesObject->IsActiveSelf());
        // The particles are still on from the call above, so this shows that initialising again
        // for the same tier turns them off.
        card.Initialize(tier, false, false, false);
        EXPECT_FALSE(card.Configuration().revealParticlesObject->IsActiveSelf()) << "initialising puts them out";
    }
}

}  // namespace
}  // namespace rm
