/*
 * Defines hashed animation and shader names, access to the advertising identifiers in the game
 * settings, and the set of equipment slot classes. The hashes are computed once, when the
 * constants are initialised, so later uses compare or pass integers instead of strings. The
 * identifiers are read from the settings on each call, while the slot set is built on the first
 * call and then shared.
 */
#include "foundation/constants.h"

#include "engine/anim/animator_controller.h"
#include "foundation/game_settings.h"

namespace rm {

// The text has to match the name used in the animation data, so a rename there needs the same
// change here.
const int Constants::ANIM_PLAYER_TURN = AnimatorController::Hash("Turn");
const int Constants::ANIM_PLAYER_IDLE = AnimatorController::Hash("Idle");
const int Constants::ANIM_ZOMBIE_WALK_SIDE = AnimatorController::Hash("ZombieCutout_WalkCycle_Side");
const int Constants::ANIM_ZOMBIE_WALK_FRONT = AnimatorController::Hash("ZombieCutout_WalkCycle_Front");
const int Constants::ANIM_ZOMBIE_ISATTACKING_VARIABLE = AnimatorController::Hash("isAttacking");
const int Constants::ANIM_ELITE_WALK_FRONT = AnimatorController::Hash("octosniper_walkCYCLE");
// The same text as for the zombie, so both constants hold one value and cannot tell the two apart.
const int Constants::ANIM_ELITE_ISATTACKING_VARIABLE = AnimatorController::Hash("isAttacking");
const int Constants::ANIM_BOSS_WALK_FRONT = AnimatorController::Hash("MoveCycle");
const int Constants::ANIM_BOSS_ATTACK = AnimatorController::Hash("Attack");
const int Constants::ANIM_BOSS_DEATH = AnimatorController::Hash("Death");

// Shader property names go through the same hash function as the animation names.
const int Constants::SHADER_OVERRIDE_COLOR = AnimatorController::Hash("_OverrideColor");
const int Constants::SHADER_COLOR_ANIMATION = AnimatorController::Hash("_ColorAnimation");
const int Constants::SHADER_ALPHA_ANIMATION = AnimatorController::Hash("_AlphaAnimation");
const int Constants::SHADER_KART_PRIMARY_COLOR_ID = AnimatorController::Hash("_Color");
const int Constants::SHADER_KART_SECONDARY_COLOR_ID = AnimatorController::Hash("_Color02");
const int Constants::SHADER_PROP_CONTROLLER_COLOR_ID = AnimatorController::Hash("_ScanController");

const std::string& Constants::AD_MEDIATION_APPID() {
    // Hands out a reference into the settings, not a copy, so it must not outlive them.
    return GameSettings::Get().adMediationAppKey;
}

const std::string& Constants::AD_MEDIATION_ADUNIT_RW_ID() {
    return GameSettings::Get().adMediationRewardedUnitId;
}

const std::string& Constants::AD_MEDIATION_ADUNIT_IS_ID() {
    return GameSettings::Get().adMediationInterstitialUnitId;
}

const OrderedSet<std::string>& Constants::EQUIP_SLOT_CATEGORY_IDS() {
    // Initialised on the first call and never changed afterwards; every caller gets a reference to
    // this one set.
    static const OrderedSet<std::string> ids = [] {
        OrderedSet<std::string> classes;
        // The list holds pointers, since a braced list of strings would copy each one before it is
        // added.
        for (const std::string* id :
             {&GLOVES_CLASS, &VEST_CLASS, &HELMET_CLASS, &GUN_CLASS, &SCOPE_CLASS, &BACKPACK_CLASS}) {
            classes.Add(*id);
        }
        return classes;
    }();
    return ids;
}

}  // namespace rm
