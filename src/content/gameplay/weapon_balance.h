#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace rm {

class JsonNode;
class Sprite;
class StatTypeSO;

/// One tier of a backpack item's skill.
struct ItemTierBalance {
    /// A multiple of the hero's attack; 0 for the helper items.
    float damage = 0;
    /// Seconds between casts.
    float cooldown = 0;
    /// What grows with the tier besides: the pierces of a bullet, the bounces of a ball, the reach of a slash, an
    /// aura, a blast or a strike, the share of health a medkit heals, the coins a pouch gives. 0 where nothing does.
    float power = 0;
};

/// A backpack item's skill as the designers tune it.
struct ItemBalance {
    /// One of the backpack's skill names.
    std::string skill;
    /// What it throws; none for the area skills.
    const Sprite* projectile = nullptr;
    /// World units a second, for what flies.
    float speed = 0;
    /// Seconds of wind-up before a strike or a blast lands.
    float castTime = 0;
    /// Seconds an aura burns, and between its bites.
    float duration = 0;
    float interval = 0;
    /// Seconds of a bomb's throw, or of a hand-out's hop.
    float flight = 0;
    std::array<ItemTierBalance, 4> tiers{};
    /// The audio cue of each cast, or of each strike for a meteor; none for a silent item.
    std::string cue;
};

/// One level of the gate turret's firing pattern.
struct TurretLevelBalance {
    /// A multiple of the hero's attack.
    float damage = 0;
    float scale = 1;
    int pierce = 0;
};

/// The gate turret over the hero's head, which fires the gun's bullets.
struct TurretBalance {
    /// Seconds of wind-up and between volleys.
    float castTime = 0;
    float cooldown = 0;
    float size = 1;
    const Sprite* art = nullptr;
    /// The audio cue of its shots.
    std::string cue;
    std::vector<TurretLevelBalance> levels;
};

/// The hero's weapons' numbers, read once from assets/data/weapons.json and checked against the backpack's
/// items as they are read: every item needs its numbers, and a mistake stops the game with the file and the field.
struct WeaponBalance {
    static constexpr std::string_view file = "data/weapons.json";

    float gunDamage = 1;
    /// Seconds between the shots of one magazine.
    float gunShotInterval = 0;
    float gunSpeed = 0;
    const Sprite* gunProjectile = nullptr;
    /// The audio cue of each shot; none for a silent gun.
    std::string gunCue;
    TurretBalance turret;
    OrderedMap<std::string, ItemBalance> items;

    static const WeaponBalance& Get();
    /// Reads a file's text; for tests of the checks.
    static WeaponBalance Parse(std::string_view text);

    /// Throws for an item the file does not hold.
    const ItemBalance& Of(std::string_view itemId) const { return items.At(itemId); }

private:
    static WeaponBalance Read(const JsonNode& root);
};

}  // namespace rm
