#include "item_damage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>

#include "combat/projectiles/projectile_boomerang.h"
#include "combat/projectiles/projectile_default.h"
#include "combat/projectiles/projectile_ricochet.h"
#include "combat/skills/skill_damage_explosion.h"
#include "combat/skills/skill_damage_meteor.h"
#include "content/gameplay/weapon_balance.h"
#include "merge/backpack_item_database.h"
#include "platform/asset_files.h"

namespace rm {
namespace {

using Json = nlohmann::json;

/// A line up the field hits the enemies whose bodies it crosses: a body and a shot side by side are about a world
/// unit wide.
constexpr double lineWidth = 1;
// As the hero's casters set them: the share of a blast's damage left at its edge, for bombs and blasts alike; how
// long a strike's blow lasts; and how fast a boomerang comes straight back to the hand, in world units a second.
constexpr double blastEdgeShare = 0.3;
constexpr double strikeSeconds = 0.15;
constexpr double boomerangReturnSpeed = 8;

Json Read(const char* file) {
    return Json::parse(AssetFiles::Read(file));
}

double Middle(const Json& pair) {
    return (pair[0].get<double>() + pair[1].get<double>()) / 2;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The blows of a shot that hits `hits` enemies in turn, losing `loss` of what is left at each: the last one in part
/// when the wave holds only part of an enemy more.
double Decaying(double hits, double loss) {
    double blows = 0;
    double share = 1;
    for (double left = hits; left > 0; left -= 1) {
        blows += share * std::min(left, 1.0);
        share *= 1 - loss;
    }
    return blows;
}

}  // namespace

TypicalWave ShippedWave() {
    const Json enemies = Read("data/enemies.json");
    const Json& reach = enemies.at("heroRange").at("size");
    const double width = reach[0].get<double>();
    const double height = reach[1].get<double>();
    const Json battles = Read("data/stages.json").at("battles");
    std::vector<double> crowds;
    for (const Json& battle : battles) {
        double crowd = 0;
        for (const Json& wave : battle.at("waves")) {
            const double speed =
                enemies.at("enemies").at(wave.at("enemy").get<std::string>()).at("chaseSpeed").get<double>();
            const double walkSeconds = height / speed;
            const double arrivals = 1 + walkSeconds / Middle(wave.at("spawnInterval"));
            crowd += std::min(wave.at("count").get<double>(), arrivals);
        }
        crowds.push_back(crowd);
    }
    if (crowds.empty()) throw std::runtime_error("No battle sends an enemy");
    const double crowd = Median(crowds);
    return {.enemies = crowd, .density = crowd / (width * height), .length = height};
}

std::vector<ItemDamage> ItemDamages(const TypicalWave& wave) {
    const WeaponBalance& weapons = WeaponBalance::Get();
    const double pierceLoss = ProjectileDefault{}.damageDecayPerPiercedEnemy;
    const double bounceLoss = ProjectileRicochet{}.damageReductionPerRicochet;
    // The enemies an area of so many square units holds, the one it is aimed at among them.
    const auto within = [&](double area) { return std::min(wave.enemies, 1 + wave.density * area); };
    const auto circle = [](double radius) { return std::numbers::pi * radius * radius; };

    std::vector<ItemDamage> damages;
    for (const BackpackItemData& item : BackpackItemDatabase::Get().Items()) {
        const ItemBalance& numbers = weapons.Of(item.id);
        const std::string& skill = item.skill;
        const double cells = static_cast<double>(item.shape.size());
        for (std::size_t index = 0; index < numbers.tiers.size(); ++index) {
            const ItemTierBalance& level = numbers.tiers[index];
            if (level.damage <= 0) continue;
            ItemDamage damage{.id = item.id, .tier = static_cast<int>(index) + 1};
            // A skill's cycle: its wind-up, its effect, then its cooldown.
            damage.seconds = numbers.castTime + level.cooldown;
            // The pierces, bounces or radius that the tier grows.
            const double power = level.power;
            if (skill == "bullet") {
                damage.targets = std::min(wave.enemies, 1 + power);
                damage.blows = Decaying(damage.targets, pierceLoss);
            } else if (skill == "ricochet") {
                // A bounce may go back to an enemy hit before, only not to the one just hit: two are enough.
                damage.targets = std::min(wave.enemies, 1 + power);
                damage.blows = Decaying(wave.enemies >= 2 ? 1 + power : 1, bounceLoss);
            } else if (skill == "bolt" || skill == "shuriken") {
                damage.targets = damage.blows = within(lineWidth * wave.length);
            } else if (skill == "slash") {
                damage.targets = damage.blows = within(2 * power * wave.length);
            } else if (skill == "boomerang") {
                // Its throw lasts until it is caught: out along the curve, back along part of it, then straight home.
                const double straightHome = (1 - ProjectileBoomerang::retracedShare) * ProjectileBoomerang::curveLength;
                damage.seconds +=
                    (1 + ProjectileBoomerang::retracedShare) / numbers.speed + straightHome / boomerangReturnSpeed;
                damage.targets = within(lineWidth * ProjectileBoomerang::curveLength);
                damage.blows = 2 * damage.targets;
            } else if (skill == "bomb" || skill == "explosion") {
                damage.targets = std::min<double>(within(circle(power)), SkillDamageExplosion::hitBufferSize);
                damage.blows = 1 + (damage.targets - 1) * (1 + blastEdgeShare) / 2;
            } else if (skill == "meteor") {
                damage.seconds += strikeSeconds;
                damage.targets = damage.blows =
                    std::min<double>(within(circle(power)), SkillDamageMeteor::hitBufferSize);
            } else if (skill == "aura") {
                damage.seconds += numbers.duration;
                damage.targets = within(circle(power));
                damage.blows = damage.targets * numbers.duration / numbers.interval;
            } else {
                damage.targets = damage.blows = 1;
            }
            damage.perCell = level.damage * damage.blows / damage.seconds / cells;
            damages.push_back(damage);
        }
    }
    std::map<int, std::vector<double>> byTier;
    for (const ItemDamage& damage : damages) byTier[damage.tier].push_back(damage.perCell);
    for (ItemDamage& damage : damages) damage.overMedian = damage.perCell / Median(byTier.at(damage.tier));
    return damages;
}

}  // namespace rm
