/*
 * Builds a pair of skill gates by hand, moves them onto the hero and checks what they offer, what
 * he receives and what becomes of the gates. Make wires a module, its selection system and two
 * gates to a pool the test chooses; the module is then told that it has come into view, which
 * fills the gates. WalkInto brings a gate to the hero instead of moving him, and each selection is
 * recorded in a list the tests count.
 */
#include "content/gameplay/skill_gate_content.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"
#include "engine/texts/localization.h"
#include "gameplay_fixture.h"
#include "run/skills/skill_definition.h"
#include "run/skills/skill_selection_config.h"
#include "run/skills/skill_selection_gate.h"
#include "run/skills/skill_selection_system.h"
#include "run/world/stage_module_skill_selection.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

// Chosen so that a tenth, 4.7, is no whole number and the titles show that it is rounded.
constexpr float heroAttack = 47;
constexpr float gateSpacing = 1.7f;
constexpr float gatesAhead = 4;
constexpr double settleSeconds = 0.5;

/// A stat gate skill of a tenth of the hero's attack, up or down.
void MakeAttackSkill(SkillDefinitionStatModifier& skill, float share) {
    skill.titleKey = share > 0 ? "skill_attack_up" : "skill_attack_down";
    skill.isPositive = share > 0;
    skill.icon = &Sprite::Get("icons/attack");
    skill.statTypesToModify = {Hero().attack};
    // Minimum and maximum are the same, so whatever is rolled between them is exactly the given
    // share.
    skill.minStatModifier = StatModifier(0, share, StatModifierType::PERCENT_COMPOUND, skill.name);
    skill.maxStatModifier = skill.minStatModifier;
}

/// A module carrying two shipped gates up the road from the hero, over the run's pool of skills.
class SkillGatesTest : public GameplayTest, public testing::WithParamInterface<int> {
protected:
    // The attack is set to a known base here, because the titles and final values the tests expect
    // are worked out from it. The texts are loaded so that titles read as words.
    SkillGatesTest() : GameplayTest(defaultEnemyHealth, Vec2Int{1080, GetParam()}) {
        Localization::Load();
        Attack().Initialize(heroAttack);
    }

    static Stat& Attack() { return Assets().heroStats.GetStatByType(Hero().attack); }

    void Make(std::initializer_list<SkillDefinition*> pool) {
        // Equal weights: neither skill is favoured, and a test cannot tell beforehand which gate
        // will get which.
        for (SkillDefinition* skill : pool) config.skillPoolWeighted.Add(skill, 1);
        SceneObject& root = SceneObject::Create("gate_module");
        // The module stays inactive until its system, pool and gates are all connected, and is
        // switched on last, so that it does not start half built.
        root.SetActive(false);
        root.SetPosition({0, heroFightY + gatesAhead, 0});
        auto& system = Builder(root).Child("selection").Add<SkillSelectionSystem>();
        system.config = &config;
        system.selectedSkillData = &taken;
        module = &root.Add<StageModuleSkillSelection>();
        module->skillSelectionSystem = &system;
        for (const float x : {-gateSpacing, gateSpacing}) {
            SkillSelectionGate& gate = Instantiate<SkillSelectionGate>(&SkillGateTemplate(), &root);
            gate.Object().SetLocalPosition({x, 0, 0});
            gates.emplace_back(&gate);
            module->skillSelectionGates.emplace_back(&gate);
        }
        root.SetActive(true);
        SkillSelectionGate::OnSelected.Add(module, [this](Ref<SkillDefinition> skill) { selected.push_back(skill); });
    }
    std::string Title(int gate) const { return gates.at(gate)->nameText->Content(); }
    /// Brings the module down so that the hero stands in `gate`.
    void WalkInto(int gate) const {
        // Takes the gate's own offset back out: for the gate at -1.7 the module moves to x = 1.7,
        // which puts that gate at x = 0 on the hero's line.
        module->Object().SetPosition({-gates.at(gate)->Object().LocalPosition().x, heroFightY, 0});
    }

    // The selection system is given the addresses of these two, so they live in the fixture and
    // not inside Make.
    SkillSelectionConfig config{"gate_pool"};
    SelectedSkillData taken{"gate_taken"};
    Ref<StageModuleSkillSelection> module;
    std::vector<Ref<SkillSelectionGate>> gates;
    std::vector<Ref<SkillDefinition>> selected;
};

TEST_P(SkillGatesTest, OffersAPairAndTheGateWalkedThroughGivesItsSkillOnce) {
    SkillDefinitionStatModifier up{"attack_up"}, down{"attack_down"};
    MakeAttackSkill(up, 0.1f);
    MakeAttackSkill(down, -0.1f);
    Make({&up, &down});
    // Called directly, in place of the module scrolling into the camera's view.
    module->OnSkillSelectionSpriteEnterFrustrum();
    RunFor(settleSeconds);
    Picture("skill_gates", GetParam());
    // The skills may fall either way round, so the gate holding the raise is looked up and the
    // other is 1 - upGate.
    const int upGate = gates[0]->Winner().Get() == &up ? 0 : 1;
    EXPECT_EQ(Title(upGate), "+5 Attack") << "a tenth of 47";
    EXPECT_EQ(Title(1 - upGate), "-5 Attack");
    const WorldText& benefit = *gates[upGate]->nameText;
    const WorldText& penalty = *gates[1 - upGate]->nameText;
    EXPECT_TRUE(benefit.style.gradient && penalty.style.gradient);
    EXPECT_EQ(benefit.style.gradientBottom, gates[upGate]->positiveTextGradient.bottom);
    EXPECT_EQ(penalty.style.gradientBottom, gates[1 - upGate]->negativeTextGradient.bottom)
        << "each title in its sign's colours";

    WalkInto(upGate);
    // Several frames with the hero in the gate, so that a skill given again on each frame would
    // show up as more than one selection.
    RunFrames(5);
    ASSERT_EQ(selected.size(), 1U) << "taken once, however long he stands in it";
    EXPECT_EQ(selected[0].Get(), &up);
    EXPECT_TRUE(gates[upGate]->AlreadySelected());
    EXPECT_FALSE(gates[1 - upGate]->Object().IsActiveSelf()) << "the other gate goes";
    // 47 * 1.1 = 51.7; had the lowering skill been applied as well, the value would be less.
    EXPECT_NEAR(Attack().CurrentValue(), heroAttack * 1.1f, 0.01f);
    RunFor(settleSeconds);
    EXPECT_NEAR(gates[upGate]->Object().LocalScale().x, 0, 1e-4f) << "shrunk away";
}

TEST_P(SkillGatesTest, AGateWithNothingToOfferStaysHiddenAndCannotBeTaken) {
    SkillDefinitionStatModifier up{"attack_up"};
    MakeAttackSkill(up, 0.1f);
    // One skill for two gates: the first takes it and the second is left with nothing.
    Make({&up});
    module->OnSkillSelectionSpriteEnterFrustrum();
    EXPECT_TRUE(gates[0]->Object().IsActiveSelf());
    EXPECT_FALSE(gates[1]->Object().IsActiveSelf());
    // The hero is put where the hidden gate stands, so the empty list shows that hiding it also
    // stops it from being taken.
    WalkInto(1);
    RunFrames(5);
    EXPECT_TRUE(selected.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, SkillGatesTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
