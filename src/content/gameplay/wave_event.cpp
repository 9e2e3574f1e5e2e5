/*
 * Turns each wave set of the balance into a template for a road event: a WaveSystem, a caption
 * banner, and a row of stretches with enemies, barriers, spikes and missile launchers. The enemy
 * sources are made once for the process and shared by each event built from the same set. An event
 * starts when the shared started channel is raised, and each stretch that leaves the screen asks
 * the WaveSystem for the next one or the end. The ended channel then has WaveLeftovers take back
 * what remains in the enemy pools.
 */
#include "content/gameplay/wave_event.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/wave_enemy.h"
#include "combat/hazards/barrier_animation.h"
#include "combat/hazards/barrier_hazard.h"
#include "combat/hazards/hazard_killable.h"
#include "combat/hazards/spike_hazard.h"
#include "combat/missiles/missile_launcher.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/fight_layers.h"
#include "content/fight/wave_balance.h"
#include "content/fight/wave_enemies.h"
#include "content/gameplay/wave_leftovers.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/immortal.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "run/events/wave_system.h"
#include "run/stage/stage_file.h"
#include "run/world/stage_module_sync_transform.h"
#include "run/world/stage_module_wave.h"

namespace rm {
namespace {

/// Above the road's scenery, below the actors.
constexpr int hazardOrder = -2;
constexpr int hazardShadowOrder = -3;
constexpr Vec3 barrierSize{1.5f, 0.5f, 4.6f};
// Scales the picture alone. The collider sits on the parent and keeps barrierSize whatever this
// is, so a change here calls for a look at that size too; the spikes work the same way.
constexpr float barrierScale = 0.55f;
constexpr Vec3 spikesSize{1.8f, 0.8f, 4.6f};
constexpr float spikesScale = 0.75f;
constexpr float shadowScale = 0.8f;
constexpr Vec2 shadowOffset{0.1f, -0.2f};
/// Over the heads-up display, under the pop-ups; the banner shows where the wave comes in.
constexpr int bannerSortingOrder = 11;
constexpr float bannerRise = 380;
constexpr Vec2 ribbonSize{640, 170};
constexpr Vec2 captionSize{420, 90};
// The one kind with a pool of its own in WaveEnemies(); any other name is looked up among
// Enemies()' kinds.
constexpr std::string_view bat = "bat";

/// The sources of the waves' enemies, one per spawn of each stretch of each wave event, kept for the process as
/// the spawners refer to them.
struct WaveEnemySources {
    // Fills bySet in the balance's own order, so bySet[set][stretch][spawn] answers to the same
    // entry in the file. A stretch without enemies still gets its empty list, which keeps the
    // indexes in step. Set names must be unique, as a second set of the same name would add its
    // stretches to the first one's list.
    WaveEnemySources() {
        for (const WaveBalance::WaveSet& set : WaveBalance::Get().sets) {
            std::vector<std::vector<Wave>>& stretches = bySet[set.name];
            for (const WaveBalance::Stretch& stretch : set.stretches) {
                std::vector<Wave>& spawns = stretches.emplace_back();
                for (const WaveBalance::Spawn& spawn : stretch.enemies) {
                    WaveEnemyPool& source = made.emplace_back("wave " + spawn.enemy);
                    source.count = spawn.count;
                    source.spawnPositionBoundsX = spawn.spawnX;
                    source.enemyChannel = spawn.enemy == bat ? &WaveEnemies().bats : &Enemies().Kind(spawn.enemy).pool;
                    // The wave keeps the source's address. The sources live in a deque because
                    // adding to its end leaves the earlier elements where they are; a vector would
                    // move them as it grew.
                    spawns.push_back(
                        {.startTime = spawn.startTime, .enemy = &source, .spawnIntervalRange = spawn.spawnInterval});
                }
            }
        }
        // Every pool that a wave may draw from, for the leftovers to go through at the end. The
        // bats are added by hand because they come from WaveEnemies().
        channels = Enemies().Pools();
        channels.emplace_back(&WaveEnemies().bats);
    }
    // A copy's waves would still point into the first object's sources.
    WaveEnemySources(const WaveEnemySources&) = delete;
    WaveEnemySources& operator=(const WaveEnemySources&) = delete;

    std::deque<WaveEnemyPool> made;
    std::map<std::string, std::vector<std::vector<Wave>>, std::less<>> bySet;
    std::vector<Ref<ObjectPoolBehaviourChannel<EnemyKillable>>> channels;
};

// Built on the first call, so the balance and the enemy pools it reads must be available by then.
WaveEnemySources& Sources() {
    static WaveEnemySources sources;
    return sources;
}

/// A template for each wave event of the file, kept for the process as the stages' events point at them.
struct WaveEventTemplateSet {
    WaveEventTemplateSet() {
        for (const WaveBalance::WaveSet& set : WaveBalance::Get().sets) {
            // Named for its kind, as the other events' objects are, whichever road it brings.
            byName.Add(set.name, &made.emplace_back(std::string(StageFile::waveKind),
                                                    [&set](Builder root) { BuildWaveEvent(root, set); }));
        }
    }
    WaveEventTemplateSet(const WaveEventTemplateSet&) = delete;
    WaveEventTemplateSet& operator=(const WaveEventTemplateSet&) = delete;

    std::deque<Template> made;
    OrderedMap<std::string, const Template*> byName;
};

SpriteRenderer& Art(Builder object, const char* art, int order) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = &Sprite::Get(art);
    renderer.sortingOrder = order;
    return renderer;
}

SpriteRenderer& Shadow(Builder hazard) {
    SpriteRenderer& shade = Art(hazard.Child("shadow").At(shadowOffset.x, shadowOffset.y).Scale(shadowScale),
                                "effects/soft", hazardShadowOrder);
    shade.color = kit::Palette::ink.WithAlpha(0.25f);
    return shade;
}

// Puts the layer and the collider on the hazard's own object, apart from the scaled picture, and
// returns the collider for hazards that need to pass it on.
BoxCollider& HazardBody(Builder hazard, Vec3 size) {
    hazard.Object().layer = FightLayers::hazards;
    auto& collider = hazard.Add<BoxCollider>();
    collider.size = size;
    return collider;
}

/// A barrier hurts whatever runs into it, once a contact; shots pass over it, and it stands through everything.
void BuildBarrier(Builder barrier) {
    auto& collider = HazardBody(barrier, barrierSize);
    auto& hazard = barrier.Add<BarrierHazard>();
    hazard.values.damage = WaveBalance::Get().barrierDamage;
    hazard.values.killerName = "Barrier";
    auto& animation = barrier.Add<BarrierAnimation>();
    // The animation is given both the shadow and the picture, so that the two can change together.
    animation.shadowSpriteRenderer = &Shadow(barrier);
    animation.visualSpriteRenderer = &Art(barrier.Child("visual").Scale(barrierScale), "props/barrier", hazardOrder);
    auto& body = barrier.Add<HazardKillable>();
    body.anim = &animation;
    body.coll = &collider;
    body.currentStageSO = &Assets().currentStage;
}

// Unlike a barrier, spikes have no HazardKillable, animation or shadow. Their damage goes by an
// interval, and they are told the player's entity type.
void BuildSpikes(Builder spikes) {
    const WaveBalance& balance = WaveBalance::Get();
    HazardBody(spikes, spikesSize);
    auto& hazard = spikes.Add<SpikeHazard>();
    hazard.values.damage = balance.spikeDamage;
    hazard.values.killerName = "Spikes";
    hazard.damageInterval = balance.spikeInterval;
    hazard.playerEntityType = &WaveEnemies().player;
    Art(spikes.Child("visual").Scale(spikesScale), "props/spikes", hazardOrder);
}

void BuildMissileBattery(Builder battery, const WaveBalance::Launcher& authored) {
    auto& launcher = battery.Add<MissileLauncher>();
    launcher.missileToSpawn.missilePoolChannel = &WaveEnemies().missiles;
    launcher.missileToSpawn.chanceToTrigger = authored.chance;
    launcher.missileToSpawn.warningType = authored.warning;
    launcher.audioWarning = &AudioCueSO::Named("missile_warning");
    launcher.playerInitialPositionY = &Enemies().playerPositionY;
    // The same speed that scrolls the stretch, so the launcher and the road under it work from one
    // value.
    launcher.moduleMoveSpeed = &WaveEnemies().moduleSpeed;
}

// Children are numbered from 0, such as "barrier_0" and "barrier_1", and are already in place when
// `build` gets them. An empty list adds nothing.
template <class F>
void PlaceAll(Builder stretch, const std::string& kind, const std::vector<Vec2>& places, F build) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        build(stretch.Child(kind + "_" + std::to_string(i)).At(places[i].x, places[i].y));
    }
}

// Builds one piece of road with what stands on it. `spawns` must be the list made for this same
// stretch, and `wave` is the system to be told when the stretch has gone by.
void BuildStretch(Builder stretch, const WaveBalance::Stretch& authored, const std::vector<Wave>& spawns,
                  WaveSystem& wave) {
    auto& scroll = stretch.Add<StageModuleSyncTransform>();
    scroll.stageModuleSpeed = &WaveEnemies().moduleSpeed;
    auto& module = stretch.Add<StageModuleWave>();
    module.stageModuleSyncTransform = &scroll;
    // Its enemies set off as it drops in, and stop coming once it has gone by.
    auto& spawner = stretch.Child("enemies").Add<EnemySpawner>();
    spawner.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    spawner.SetWaves(spawns);

    PlaceAll(stretch, "barrier", authored.barriers, BuildBarrier);
    PlaceAll(stretch, "spikes", authored.spikes, BuildSpikes);
    for (std::size_t i = 0; i < authored.missiles.size(); ++i) {
        const WaveBalance::Launcher& launcher = authored.missiles[i];
        BuildMissileBattery(stretch.Child("missiles_" + std::to_string(i)).At(launcher.at.x, launcher.at.y), launcher);
    }

    // This is what moves the event along: each stretch, on leaving the screen, calls for the one
    // after it. Without this listener the event would stop at its first stretch.
    module.onBecameInvisible.Wire(&wave, &WaveSystem::StartNextWaveOrEndEvent);
    module.onBecameInvisible.Wire(&stretch.Object(),
                                  [gone = Ref<SceneObject>(stretch.Object())] { gone->SetActive(false); });
    // Stretches wait inactive, so that their enemies and launchers don't all start at once when
    // the event is made.
    stretch.Inactive();
}

void BuildBanner(Builder root, WaveSystem& wave) {
    const Builder layer = root.Child("banner").Size({1, 1});
    auto& canvas = layer.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = bannerSortingOrder;
    const Builder ribbon = layer.Box("ribbon").Place(Anchor::Center, {0, bannerRise}).Size(ribbonSize);
    auto& group = ribbon.Add<CanvasGroup>();
    // Invisible until the WaveSystem raises the alpha through waveCG; even then the ribbon lets
    // taps through to what lies below.
    group.alpha = 0;
    group.blocksRaycasts = false;
    kit::Backing(ribbon, "ui/ribbon");
    Text& caption = kit::Title(ribbon.Box("caption").Place(Anchor::Center, {0, 12}).Size(captionSize), "");
    caption.style.maxSize = kit::TextSize::heading;
    wave.waveCG = &group;
    wave.waveText = &caption;
}

// Adds one listener that calls a method of `owner` when the channel is raised. The new entry is
// filled in at once, before another can be added, so the reference stays good even if the list
// moves its entries as it grows.
void Listen(EventListenerComponent& listeners, GameEvent& channel, auto& owner, auto response) {
    EventListener& listener = listeners.eventListeners.emplace_back();
    listener.event = &channel;
    listener.response.Wire(owner, response);
}

}  // namespace

// One pair of channels serves every wave event, so a raise reaches each event that is listening at
// that moment, not just one.
WaveEventChannels& WaveEvents() {
    return Immortal<WaveEventChannels>();
}

// Puts a whole wave event on `root`. The set has to come from the balance, since its enemy sources
// are looked up by name and the result is used without a check.
WaveSystem& BuildWaveEvent(Builder root, const WaveBalance::WaveSet& set) {
    WaveEventChannels& channels = WaveEvents();
    auto& wave = root.Add<WaveSystem>();
    wave.icon = &Sprite::Get("icons/horde");
    wave.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    wave.OnStarted = &channels.started;
    wave.OnEnded = &channels.ended;
    BuildBanner(root, wave);
    const std::vector<std::vector<Wave>>& spawns = Sources().bySet.find(set.name)->second;
    for (std::size_t i = 0; i < set.stretches.size(); ++i) {
        // The same index picks the stretch and its spawns, while the children's names count from
        // 1: stretch 0 is "wave_1".
        BuildStretch(root.Child("wave_" + std::to_string(i + 1)), set.stretches[i], spawns[i], wave);
    }

    auto& leftovers = root.Add<WaveLeftovers>();
    leftovers.enemyChannels = Sources().channels;
    auto& listeners = root.Add<EventListenerComponent>();
    // The start and each stretch's passing call the same method. An event of two stretches calls
    // it three times: once to start, once as "wave_1" goes by and once as "wave_2" does.
    Listen(listeners, channels.started, wave, &WaveSystem::StartNextWaveOrEndEvent);
    Listen(listeners, channels.ended, leftovers, &WaveLeftovers::TakeBack);
    return wave;
}

const OrderedMap<std::string, const Template*>& WaveEventTemplates() {
    return Immortal<WaveEventTemplateSet>().byName;
}

// Fails loudly on a name the file doesn't have, so a misspelt wave event shows up when it is
// looked up. Find gives a pointer to the map's own pointer, hence the double dereference.
const Template& WaveEventTemplate(std::string_view waves) {
    const Template* const* found = WaveEventTemplates().Find(std::string(waves));
    if (!found) throw std::invalid_argument(fmt::format("data/waves.json: no wave event '{}'", waves));
    return **found;
}

}  // namespace rm
