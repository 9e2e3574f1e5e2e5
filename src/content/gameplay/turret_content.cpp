#include "content/gameplay/turret_content.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "combat/player/turret.h"
#include "combat/projectiles/projectile_default_factory.h"
#include "combat/skills/skill_damage_projectile.h"
#include "combat/skills/skill_orchestrator.h"
#include "content/fight/fight_layers.h"
#include "content/gameplay/hero_content.h"
#include "engine/assets/json_node.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/audio/audio_cue_so.h"

namespace rm {
namespace {

constexpr std::string_view file = "data/turret.json";
/// In front of the hero's figure, behind the shots it fires.
constexpr int artOrder = 20;

struct TurretLevel {
    float damage = 0;
    float scale = 1;
    int pierce = 0;
};

struct TurretBalance {
    float castTime = 0;
    float cooldown = 0;
    float speed = 0;
    float size = 1;
    const Sprite* art = nullptr;
    const Sprite* projectile = nullptr;
    Ref<AudioCueSO> cue;
    std::vector<TurretLevel> levels;
};

float ReadAbove(const JsonNode& node, std::string_view key, float least) {
    const float value = node[key].Float();
    if (!(value > least)) node[key].Fail(fmt::format("must be above {}", least));
    return value;
}

const Sprite* ReadArt(const JsonNode& node) {
    try {
        return &Sprite::Get(node.String());
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

TurretBalance Read(const JsonNode& root) {
    TurretBalance balance;
    balance.castTime = ReadAbove(root, "castTime", 0);
    balance.cooldown = ReadAbove(root, "cooldown", 0);
    balance.speed = ReadAbove(root, "speed", 0);
    balance.size = ReadAbove(root, "size", 0);
    balance.art = ReadArt(root["art"]);
    balance.projectile = ReadArt(root["projectile"]);
    try {
        balance.cue = &AudioCueSO::Named(root["cue"].String());
    } catch (const std::exception& error) {
        root["cue"].Fail(error.what());
    }
    const JsonNode levels = root["levels"];
    if (!levels.IsList() || levels.Size() == 0) levels.Fail("expected at least one level");
    for (const JsonNode& level : levels.Items()) {
        const int pierce = level["pierce"].Int();
        if (pierce < 0) level["pierce"].Fail("must not be negative");
        balance.levels.push_back({ReadAbove(level, "damage", 0), ReadAbove(level, "scale", 0), pierce});
    }
    return balance;
}

const TurretBalance& Balance() {
    static const TurretBalance balance = Read(JsonNode::Load(file));
    return balance;
}

void BuildTurret(Builder root) {
    const TurretBalance& balance = Balance();
    auto& orchestrator = root.Add<SkillOrchestrator>();
    orchestrator.castTime = balance.castTime;
    orchestrator.cooldown = balance.cooldown;
    orchestrator.autoRecast = true;
    auto& turret = root.Add<Turret>();
    turret.mainSkillOrchestrator = &orchestrator;
    turret.bulletAudioCueSO = balance.cue;
    const Builder look = root.Child("visual").Scale(balance.size);
    auto& art = look.Add<SpriteRenderer>();
    art.sprite = balance.art;
    art.sortingOrder = artOrder;
    turret.visual = look;
    look.Object().SetActive(false);
    for (std::size_t i = 0; i < balance.levels.size(); ++i) {
        const TurretLevel& level = balance.levels[i];
        const Builder step = root.Child(fmt::format("level_{}", i + 1));
        step.Object().layer = FightLayers::heroShots;
        auto& shot = step.Add<SkillDamageProjectile>();
        shot.damageMultiplier = level.damage;
        auto& factory = step.Add<ProjectileDefaultFactory>();
        factory.projectilePoolChannel = &Hero().gunShots;
        factory.scale = level.scale;
        factory.pierceEnemiesAmount = level.pierce;
        shot.projectileFactory = &factory;
        // Quiet until a gate's pattern picks this level.
        orchestrator.skillSequenceSteps.push_back({.skill = &shot, .deactivated = true});
    }
}

}  // namespace

const Template& TurretTemplate() {
    static const Template turret("hero_turret", BuildTurret);
    return turret;
}

}  // namespace rm
