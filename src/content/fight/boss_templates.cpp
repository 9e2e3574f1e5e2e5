#include "content/fight/boss_templates.h"

#include <map>
#include <memory>
#include <string>

#include "combat/damage/health_component.h"
#include "combat/enemies/blink_visuals.h"
#include "combat/enemies/enemy_animation.h"
#include "content/fight/boss_balance.h"
#include "content/fight/fight_effects.h"
#include "content/fight/fight_layers.h"
#include "content/fight/spit_skill.h"
#include "content/gameplay/hud_content.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/immortal.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_rig.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "foundation/audio/audio_cue.h"
#include "foundation/audio/audio_cue_so.h"
#include "run/boss/boss.h"
#include "run/boss/boss_collision.h"
#include "run/boss/boss_killable.h"
#include "run/boss/move_behaviour.h"
#include "run/boss/skill_behaviour.h"
#include "run/boss/state_changer_timer.h"
#include "run/boss/to_position_behaviour.h"
#include "run/drop_container_so.h"

namespace rm {
namespace {

// The body that shots must touch, in the figure's units before its scale: from the feet to the shoulders.
constexpr float bodyWidth = 2;
constexpr float bodyHeight = 2.6f;
// Deep enough to meet strikes that land from the sky, 2.2 units in front of the road.
constexpr float bodyDepth = 4.6f;
/// Its numbers start over its face rather than its crown, so that those of the higher row keep clear of the bars
/// above.
constexpr float hitNumberHeight = 2.2f;
/// The boss takes many hits in one spot: its numbers hop across the width of its shoulders and in two rows, lanes and
/// rows each a big number's width and height apart, so that each can be read.
constexpr MinMaxRange hitNumberHopX{-2.4f, 2.4f};
constexpr MinMaxRange hitNumberHopY{-0.5f, 0.9f};

AnimatorController BuildController(const BossBalance& boss) {
    AnimatorController built;
    for (const BossStateBalance& balance : boss.states) {
        AnimatorState& state = built.AddState(balance.name, AnimationClip::Load(boss.clips + "_" + balance.clip));
        state.speed = balance.speed;
        if (balance.then) state.AddTransition(*balance.then).AtEnd();
        if (balance.wander) state.AddBehaviour<MoveBehaviour>(*balance.wander);
        if (balance.dash) {
            state.AddBehaviour<ToPositionBehaviour>(ToPositionBehaviour::Settings{*balance.dash, balance.next});
        } else if (balance.skill) {
            state.AddBehaviour<SkillBehaviour>(SkillBehaviour::Settings{*balance.skill, balance.next});
        } else if (balance.lasts) {
            state.AddBehaviour<StateChangerTimer>(
                StateChangerTimer::Settings{balance.next, balance.lasts->min, balance.lasts->max});
        }
    }
    return built;
}

/// One controller a boss, shared by each of its instances for the life of the program.
const AnimatorController& ControllerOf(const std::string& name) {
    static std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
    std::unique_ptr<AnimatorController>& controller = controllers[name];
    if (!controller)
        controller = std::make_unique<AnimatorController>(BuildController(BossBook::Get().bosses.At(name)));
    return *controller;
}

/// Every part flashes when struck but the shadow, which is the ground's.
BlinkVisuals& AddBlink(Builder figure) {
    auto& blink = figure.Add<BlinkVisuals>();
    for (const Ref<SpriteRenderer>& part : figure.Object().FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        if (part->Object().name != "shadow") blink.spriteParts.push_back(part);
    }
    return blink;
}

BossKillable& AddKillable(Builder root, const BossBalance& balance, BlinkVisuals& blink) {
    auto& collider = root.Add<BoxCollider>();
    collider.size = {bodyWidth * balance.scale, bodyHeight * balance.scale, bodyDepth};
    collider.center = {0, bodyHeight * balance.scale / 2, 0};
    auto& looks = root.Add<EnemyAnimation>();
    looks.blinkVisuals = &blink;
    auto& killable = root.Add<BossKillable>();
    killable.healthComponent = &root.Add<HealthComponent>();
    killable.coll = &collider;
    killable.anim = &looks;
    killable.combatTextPoolChannel = &Hud().combatTexts;
    killable.combatTextOffset = {0, hitNumberHeight * balance.scale, 0};
    killable.combatTextMinMaxX = hitNumberHopX;
    killable.combatTextMinMaxY = hitNumberHopY;
    auto& touch = root.Add<BossCollision>();
    touch.values.damage = balance.touchDamage;
    touch.damageInterval = balance.touchInterval;
    return killable;
}

void BuildBoss(Builder root, const std::string& name) {
    const BossBalance& balance = BossBook::Get().bosses.At(name);
    root.Object().layer = FightLayers::enemies;
    const Builder figure = root.Child("figure").Scale(balance.scale);
    BuildSpriteRig(figure, balance.art);
    auto& animator = figure.Add<Animator>();
    animator.controller = &ControllerOf(name);
    animator.SetEnabled(false);
    BossKillable& killable = AddKillable(root, balance, AddBlink(figure));

    auto& boss = root.Add<Boss>();
    boss.killable = &killable;
    boss.healthComponent = killable.healthComponent;
    boss.stateAnimator = &animator;
    boss.timeToReachInitialPosition = balance.arrivalSeconds;
    boss.initialPositionViewportHeight = balance.settleHeight;
    boss.timeToEnterFrenzyMode = balance.frenzySeconds;
    boss.frenzyEnterFX = &BuildBlast(root.Child("frenzy_burst").At(0, bodyHeight * balance.scale / 2));
    boss.dropContainer = &Immortal<DropContainerSO>();
    for (std::size_t i = 0; i < balance.skills.size(); ++i) {
        const Builder holder = root.Child(fmt::format("skill_{}", i));
        auto& skill = holder.Add<SpitSkill>();
        auto& sound = holder.Add<AudioCue>();
        sound.SetAudioCue(&AudioCueSO::Named("boss_slam"));
        skill.OnCast.Wire(sound, &AudioCue::PlayAudioCue);
        skill.castTime = balance.skills[i].castTime;
        skill.duration = balance.skills[i].recovery;
        skill.cooldown = balance.skills[i].cooldown;
        boss.skills.emplace_back(&skill);
    }
    animator.Events("OnLeftArena").Wire(boss, &Boss::OnLeftArena);
    BossFightEvents& events = BossEvents();
    boss.OnBossEnteredArena = &events.bossEnteredArena;
    boss.OnBossDefeated = &events.bossDefeated;
    boss.OnBossDefeatedAnimationOver = &events.bossDefeatedAnimationOver;
}

}  // namespace

BossFightEvents& BossEvents() {
    return Immortal<BossFightEvents>();
}

const Template& BossTemplate(std::string_view boss) {
    static std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    const auto found = templates.find(boss);
    if (found != templates.end()) return *found->second;
    const std::string name(boss);
    BossBook::Get().bosses.At(name);
    auto made = std::make_unique<Template>("boss_" + name, [name](Builder root) { BuildBoss(root, name); });
    return *templates.emplace(name, std::move(made)).first->second;
}

}  // namespace rm
