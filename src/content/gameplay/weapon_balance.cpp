/*
 * Turns the weapon JSON into one checked WeaponBalance. Read takes the gun, then the turret, then
 * each item, whose skill comes from the backpack database and not from the JSON; that skill
 * decides which fields are read for it. Get keeps one result for the process, while Parse runs the
 * same checks over a given text and keeps nothing.
 */
#include "content/gameplay/weapon_balance.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/json_node.h"
#include "engine/render/sprite.h"
#include "merge/backpack_item_database.h"

namespace rm {
namespace {

// Passes a failed sprite lookup on through the node, so that the error is tied to the field that
// named the art.
const Sprite* ReadArt(const JsonNode& node) {
    try {
        return &Sprite::Get(node.String());
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

/// The tier key that the skill grows besides its damage and cooldown, or none.
std::string_view PowerKey(std::string_view skill) {
    if (skill == "bullet") return "pierce";
    if (skill == "ricochet") return "ricochets";
    if (skill == "heal") return "heal";
    if (skill == "currency") return "coins";
    if (skill == "slash" || skill == "bomb" || skill == "aura" || skill == "meteor" || skill == "explosion") {
        return "radius";
    }
    return {};
}

// Every skill but the three area ones counts as thrown, so a skill name new to this code must come
// with a projectile.
bool Throws(std::string_view skill) {
    return skill != "aura" && skill != "meteor" && skill != "explosion";
}

// Helper items have no damage read for their tiers, and take a hop time where other thrown items
// take a speed or a flight.
bool Helps(std::string_view skill) {
    return skill == "heal" || skill == "currency";
}

// Fills one tier by its skill: a bullet tier with damage 1.5, cooldown 2 and no pierce gets power
// 0, whereas a ricochet tier must state at least 1 bounce.
ItemTierBalance ReadTier(const JsonNode& node, std::string_view skill) {
    ItemTierBalance tier;
    if (!Helps(skill)) tier.damage = node["damage"].FloatAbove(0);
    tier.cooldown = node["cooldown"].FloatAbove(0);
    const std::string_view key = PowerKey(skill);
    if (key.empty()) return tier;
    if (key == "pierce") {
        // Only pierce may be left out, and then counts as 0; the other power keys are read as
        // required fields.
        tier.power = static_cast<float>(node.Get<int>(key, 0));
        if (tier.power < 0) node[key].Fail("must be at least 0");
    } else if (key == "ricochets" || key == "coins") {
        tier.power = static_cast<float>(node[key].Int());
        if (tier.power < 1) node[key].Fail("must be at least 1");
    } else if (key == "heal") {
        tier.power = node[key].FloatAbove(0);
        // The heal is a fraction, so 0.25 passes and 25 is refused.
        if (tier.power > 1) node[key].Fail("is a share of the maximum health, at most 1");
    } else {
        tier.power = node[key].FloatAbove(0);
    }
    return tier;
}

ItemBalance ReadItem(const JsonNode& node, const BackpackItemData& item) {
    ItemBalance balance;
    balance.skill = item.skill;
    if (Throws(item.skill)) balance.projectile = ReadArt(node["projectile"]);
    // Bombs and helper items are thrown too, but they are timed by `flight` instead, so no speed
    // is read for them.
    const bool flies = Throws(item.skill) && item.skill != "bomb" && !Helps(item.skill);
    if (flies) balance.speed = node["speed"].FloatAbove(0);
    if (item.skill == "meteor" || item.skill == "explosion") balance.castTime = node["castTime"].FloatAbove(0);
    if (item.skill == "aura") {
        balance.duration = node["duration"].FloatAbove(0);
        balance.interval = node["interval"].FloatAbove(0);
    }
    if (item.skill == "bomb") balance.flight = node["flight"].FloatAbove(0);
    if (Helps(item.skill)) balance.flight = node["hop"].FloatAbove(0);
    const JsonNode tiers = node["tiers"];
    // Checked before the loop indexes the list, as the array has exactly four slots: three or five
    // tiers fail here.
    if (!tiers.IsList() || tiers.Size() != balance.tiers.size()) tiers.Fail("expected the four tiers");
    for (std::size_t i = 0; i < balance.tiers.size(); ++i) balance.tiers[i] = ReadTier(tiers[i], item.skill);
    balance.cue = node.Get("cue", std::string());
    return balance;
}

TurretBalance ReadTurret(const JsonNode& node) {
    TurretBalance turret;
    turret.castTime = node["castTime"].FloatAbove(0);
    turret.cooldown = node["cooldown"].FloatAbove(0);
    turret.size = node["size"].FloatAbove(0);
    turret.art = ReadArt(node["art"]);
    turret.cue = node["cue"].String();
    const JsonNode levels = node["levels"];
    if (!levels.IsList() || levels.Size() == 0) levels.Fail("expected at least one level");
    for (const JsonNode& level : levels.Items()) {
        const int pierce = level["pierce"].Int();
        if (pierce < 0) level["pierce"].Fail("must not be negative");
        turret.levels.push_back({level["damage"].FloatAbove(0), level["scale"].FloatAbove(0), pierce});
    }
    return turret;
}

}  // namespace

const WeaponBalance& WeaponBalance::Get() {
    // Loaded on the first call and shared by all later ones; if the reading throws, nothing is
    // kept and the next call tries again.
    static const WeaponBalance balance = Read(JsonNode::Load(file));
    return balance;
}

WeaponBalance WeaponBalance::Parse(std::string_view text) {
    // The file name serves only as the label for errors here; nothing is loaded from it.
    return Read(JsonNode::Parse(text, file));
}

WeaponBalance WeaponBalance::Read(const JsonNode& root) {
    WeaponBalance balance;
    const JsonNode gun = root["gun"];
    balance.gunDamage = gun["damage"].FloatAbove(0);
    balance.gunShotInterval = gun["shotInterval"].FloatAbove(0);
    balance.gunSpeed = gun["speed"].FloatAbove(0);
    balance.gunProjectile = ReadArt(gun["projectile"]);
    balance.gunCue = gun.Get("cue", std::string());
    balance.turret = ReadTurret(root["turret"]);

    const JsonNode items = root["items"];
    const BackpackItemDatabase& backpack = BackpackItemDatabase::Get();
    for (const auto& [id, node] : items.Members()) {
        const auto known = std::ranges::find(backpack.Items(), id, &BackpackItemData::id);
        // Must come before ReadItem, which dereferences the found item for its skill.
        if (known == backpack.Items().end()) node.Fail("the backpack has no such item");
        balance.items.Add(id, ReadItem(node, *known));
    }
    // The loop above proves that each entry has a backpack item; this one proves the reverse, that
    // no backpack item lacks an entry.
    for (const BackpackItemData& item : backpack.Items()) {
        if (!balance.items.Contains(item.id)) items.Fail(fmt::format("'{}' of the backpack has no numbers", item.id));
    }
    // Has to stay last: a field counts as unread until one of the readers above has asked for it.
    root.RejectUnread();
    return balance;
}

}  // namespace rm
