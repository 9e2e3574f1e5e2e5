/*
 * Holds the animation clips and the figures built for them to what the fight's code expects: part
 * paths, event names and timings. Some tests read clip data alone; others build a figure, play its
 * states through the animator and count events or inspect parts. The actors come from the balance
 * data, so a new enemy is covered once it is listed there. Built figures stay alive side by side
 * until the fixture's destructor destroys them.
 */
#include <gmock/gmock.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/enemies/blink_visuals.h"
#include "combat/player/character.h"
#include "content/fight/actor_rigs.h"
#include "content/fight/boss_balance.h"
#include "content/fight/enemy_balance.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// The hero and every kind of enemy the balance file names.
std::vector<const ActorLook*> Actors() {
    // Holds pointers, so both look functions must return references to objects that outlive the
    // list.
    std::vector<const ActorLook*> looks{&HeroLook()};
    for (const EnemyBalance& enemy : FightBalance::Get().enemies) looks.push_back(&LookOf(enemy));
    return looks;
}

std::vector<const EnemyBalance*> WaveBosses() {
    std::vector<const EnemyBalance*> bosses;
    for (const EnemyBalance& enemy : FightBalance::Get().enemies) {
        if (enemy.family == EnemyFamily::WaveBoss) bosses.push_back(&enemy);
    }
    return bosses;
}

/// What the fight's code answers when a clip names it: the enemies' hit (`EnemyAttack::Attack` and its ranged
/// twin), the wave boss's last burst (`BossAnimation::PlayFinalDeathAnimation`), the arena boss leaving
/// (`Boss::OnLeftArena`), and the hero's footfall, which his walk has always marked for whoever wants it.
const std::set<std::string, std::less<>> eventsTheCodeAnswers{"Attack", "PlayFinalDeathAnimation", "OnLeftArena",
                                                              "Step"};

/// The hero's aiming arm and the gun's recoil belong to the code in a fight: a clip that keyed them would undo
/// every aim and every kick.
const std::set<std::pair<std::string, ClipProperty>> codeOwnedInAFight{
    {"body/arm_right", ClipProperty::Rotation},
    {"body/arm_right/gun", ClipProperty::Position},
};
constexpr std::array heroFightStates{"C00_Battle", "Shoot", "Reload", "Hit", "Revive"};

using Track = std::pair<std::string, ClipProperty>;

// Reduces a clip to which property of which part it keys. Times and values are dropped, so two
// tracks on the same pair count once.
std::set<Track> TracksOf(const AnimationClip& clip) {
    std::set<Track> tracks;
    for (const ClipTrack& track : clip.tracks) tracks.emplace(track.path, track.property);
    return tracks;
}

bool IsHeroFightState(std::string_view state) {
    // Comparing with a string_view compares the text; two plain character pointers would be
    // compared by address.
    return std::ranges::find(heroFightStates, state) != heroFightStates.end();
}

class ActorRigTest : public EngineTest {
protected:
    // A reference to an object already destroyed reads as null and is skipped. Running on
    // afterwards lets the destruction finish before the next test.
    ~ActorRigTest() override {
        for (const Ref<SceneObject>& object : built) {
            if (object) Destroy(object.Get());
        }
        RunFrames();
    }

    /// An actor standing alone, its animator in its first state.
    Animator& Build(const ActorLook& look) {
        SceneObject& root = SceneObject::Create("actor");
        built.push_back(&root);
        Animator& animator = BuildActor(Builder(root), look);
        // A frame of zero length starts the animator in its first state without moving the clip
        // on.
        RunFrames(1, 0);
        return animator;
    }

    std::vector<Ref<SceneObject>> built;
};

TEST_F(ActorRigTest, EveryClipMovesOnlyPartsOfItsFigureAndCallsOnlyWhatTheCodeAnswers) {
    for (const ActorLook* look : Actors()) {
        const SceneObject& figure = Build(*look).Object();
        for (const ActorState& state : look->states) {
            const AnimationClip& clip = AnimationClip::Load(state.clip);
            for (const ClipTrack& track : clip.tracks) {
                // The figure's own object is the code's to move and mirror.
                EXPECT_FALSE(track.path.empty()) << state.clip;
                EXPECT_TRUE(figure.FindChild(track.path)) << state.clip << " keys " << track.path;
            }
            for (const ClipEvent& event : clip.events) {
                EXPECT_TRUE(eventsTheCodeAnswers.contains(event.name)) << state.clip << " calls " << event.name;
                EXPECT_LE(event.time, clip.length) << state.clip;
            }
        }
    }
}

// Playing a state at once leaves alone whatever its clip does not key: a zombie taken from its pool would walk on
// lying down, and the hero would fight with his eyes shut after a nap.
TEST_F(ActorRigTest, EveryLoopKeysEachPartThatAnotherStateMoves) {
    for (const ActorLook* look : Actors()) {
        std::set<Track> moved;
        // Gathers the union over the actor's states. If one state turns the body and a looping
        // walk has no key for the body's rotation, the walk fails below.
        for (const ActorState& state : look->states) moved.merge(TracksOf(AnimationClip::Load(state.clip)));
        for (const ActorState& state : look->states) {
            const AnimationClip& clip = AnimationClip::Load(state.clip);
            const std::set<Track> keyed = TracksOf(clip);
            const bool inAFight = look->isHero && IsHeroFightState(state.name);
            for (const Track& track : moved) {
                // Two rules meet here. In a fight state of the hero a code-owned track must be
                // absent, even from a one-shot; anything else must be keyed by a loop. One-shots
                // may leave parts out. C00_Idle is not among the fight states, so if it loops it
                // has to key the arm's rotation whenever another state moves it.
                if (inAFight && codeOwnedInAFight.contains(track)) {
                    EXPECT_FALSE(keyed.contains(track)) << state.clip << " fights the code for " << track.first;
                } else if (clip.loop) {
                    EXPECT_TRUE(keyed.contains(track)) << state.clip << " leaves " << track.first << " as it was";
                }
            }
        }
    }
}

TEST_F(ActorRigTest, EveryLoopStartsFromThePoseTheArtGivesTheFigure) {
    for (const ActorLook* look : Actors()) {
        Animator& animator = Build(*look);
        std::vector<Ref<SceneObject>> parts;
        std::vector<Vec3> rest;
        for (const auto& part : animator.Object().FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            parts.push_back(&part->Object());
            rest.push_back(part->Object().LocalPosition());
        }
        for (const ActorState& state : look->states) {
            if (!AnimationClip::Load(state.clip).loop) continue;
            animator.Play(state.name);
            // Zero time again, so the positions read are those at the clip's start.
            RunFrames(1, 0);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // A bob or a lean may start a little off; a part keyed against another rig's layout is far off.
                EXPECT_LT(glm::distance(parts[i]->LocalPosition(), rest[i]), 0.08f)
                    << state.clip << " moves " << parts[i]->name;
            }
        }
    }
}

TEST_F(ActorRigTest, AnAttackingEnemyLandsOneHitEachSwing) {
    const std::vector<EnemyBalance>& enemies = FightBalance::Get().enemies;
    // Sized once and kept outside the loop: earlier figures stay alive while later ones are
    // tested, and their listeners still write to their own counters.
    std::vector<int> hitsBy(enemies.size());
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Animator& animator = Build(LookOf(enemies[i]));
        int& hits = hitsBy[i];
        animator.Events("Attack").Wire(this, [&hits] { ++hits; });
        RunFor(1);
        EXPECT_EQ(hits, 0) << "walking";
        animator.SetBool("isAttacking", true);
        RunFrames(1);
        ASSERT_TRUE(animator.IsInState("Attack")) << enemies[i].name;
        // The swing loops. With a clip of 0.8 s and its hit at 0.4 s, 2.4 s brings hits at 0.4,
        // 1.2 and 2.0.
        RunFor(3 * animator.CurrentState()->Clip().length);
        EXPECT_EQ(hits, 3) << enemies[i].name;
    }
}

TEST_F(ActorRigTest, EveryWaveBossBurstsWithinThreeSecondsAndLeavesNoCorpse) {
    // Without a boss the loop would pass having checked nothing.
    ASSERT_FALSE(WaveBosses().empty());
    for (const EnemyBalance* boss : WaveBosses()) {
        SCOPED_TRACE(boss->name);
        Animator& figure = Build(LookOf(*boss));
        int bursts = 0;
        figure.Events("PlayFinalDeathAnimation").Wire(this, [&bursts] { ++bursts; });
        figure.Play("Death");
        RunFor(1);
        EXPECT_EQ(bursts, 0) << "still falling";
        EXPECT_TRUE(figure.Object().FindChild("body")->IsActiveInHierarchy());
        // Brings the clock to 3 s since Death began, so the burst must fall between 1 and 3 s; the
        // later run to 5 s shows that it does not repeat.
        RunFor(2);
        EXPECT_EQ(bursts, 1);
        for (const char* part : {"shadow", "leg_left", "leg_right", "body"}) {
            EXPECT_FALSE(figure.Object().FindChild(part)->IsActiveInHierarchy()) << part;
        }
        RunFor(2);
        EXPECT_EQ(bursts, 1) << "once";
    }
}

TEST_F(ActorRigTest, EveryArenaBossLeavesAtAboutThreeSeconds) {
    for (const auto& [name, boss] : BossBook::Get().bosses) {
        const AnimationClip& defeat = AnimationClip::Load(boss.clips + "_defeat");
        const auto left = std::ranges::find(defeat.events, "OnLeftArena", &ClipEvent::name);
        ASSERT_NE(left, defeat.events.end()) << name;
        // Together the two bounds fix the event between 2.6 and 3.4 s and the clip's length within
        // 0.1 s of it.
        EXPECT_NEAR(left->time, 3, 0.4) << name;
        EXPECT_NEAR(left->time, defeat.length, 0.1) << name << " leaves at the end of its fall";
    }
}

TEST_F(ActorRigTest, TheHerosOneShotsGoBackToHisBattlePose) {
    Animator& hero = Build(HeroLook());
    for (const char* state : {"Shoot", "Reload", "Hit", "Revive"}) {
        hero.Play(state);
        RunFrames(1);
        EXPECT_TRUE(hero.IsInState(state));
        // The extra 0.1 s leaves room for the change back once the clip has ended.
        RunFor(hero.CurrentState()->Clip().length + 0.1);
        EXPECT_TRUE(hero.IsInState("C00_Battle")) << state;
    }
}

TEST_F(ActorRigTest, AStruckFigureFlashesAllOverButItsShadow) {
    for (const ActorLook* look : Actors()) {
        const SceneObject& figure = Build(*look).Object();
        // Moves the clock on, so a hit time left over from building cannot equal the present one.
        // No frame runs after the blink, so its stamp still matches.
        RunFor(1);
        figure.Get<BlinkVisuals>().TriggerBlink();
        for (const auto& part : figure.FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            const bool flashes = part->properties.GetFloat(Material::hitTime) == Time::Now();
            EXPECT_EQ(flashes, part->Object().name != "shadow") << look->art << " " << part->Object().name;
        }
    }
}

TEST_F(ActorRigTest, TheHerosCharacterHoldsThePartsTheCodeAimsKicksAndDresses) {
    const Character& hero = Build(HeroLook()).Object().Get<Character>();
    EXPECT_EQ(hero.ArmGroupTransform()->name, "arm_right");
    EXPECT_EQ(hero.ShoulderLeftTransform()->name, "arm_left");
    EXPECT_EQ(hero.RecoilTargetTransform()->name, "gun");
    EXPECT_EQ(hero.GunTipTransform()->name, "muzzle");
    // The head is looked up beside the aiming arm, under the same parent.
    EXPECT_EQ(&hero.headSpriteRenderer->Object(), hero.ArmGroupTransform()->Parent()->FindChild("head").Get());
    EXPECT_EQ(&hero.gunSpriteRenderer->Object(), hero.RecoilTargetTransform().Get());
    EXPECT_TRUE(hero.GetAnimator()->IsInState("C00_Idle"));
    EXPECT_EQ(hero.BlinkVisuals().Get(), hero.Object().Find<BlinkVisuals>().Get());
}

}  // namespace
}  // namespace rm
