#pragma once

#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace rm {

/// The keys, codes and ids that several parts of the game must spell alike. The texts are matched against saved
/// data, title data and the catalogue, so they are exact and case-sensitive. None changes after start-up.
struct Constants {
    // Ad mediation. They come with the game's registration, so they ship in the settings file.
    static const std::string& AD_MEDIATION_APPID();
    static const std::string& AD_MEDIATION_ADUNIT_RW_ID();
    static const std::string& AD_MEDIATION_ADUNIT_IS_ID();

    // Back end
    static constexpr int SERVER_SCRIPT_REVISION = 0;
    static inline const std::string MAIN_CATALOG = "MainCatalog";
    static inline const std::string STORE_ID_HC = "store_currency_hard";

    // Virtual currencies
    static inline const std::string SOFT_CURRENCY = "SC";
    static inline const std::string HARD_CURRENCY = "HC";
    static inline const std::string ENERGY_CURRENCY = "EN";
    /// A price code that the virtual-currency price look-up refuses.
    static inline const std::string REAL_MONEY_CURRENCY = "RM";

    // Catalogue item classes
    static inline const std::string CURRENCY_CLASS = "currency";
    static inline const std::string CHEST_CLASS = "chest";
    static inline const std::string CHEST_KEY_CLASS = "chest_key";
    static inline const std::string BLUEPRINT_CLASS = "blueprint";
    static inline const std::string GLOVES_CLASS = "gloves";
    static inline const std::string GUN_CLASS = "gun";
    static inline const std::string VEST_CLASS = "vest";
    static inline const std::string HELMET_CLASS = "helmet";
    static inline const std::string BACKPACK_CLASS = "backpack";
    static inline const std::string SCOPE_CLASS = "scope";
    static inline const std::string SPECIAL_CLASS = "special";
    static inline const std::string PRIVILEGE_CARD_CLASS = "privilege_card";

    // User data that the client writes
    static inline const std::string UDK_FEATURE_UNLOCKED = "feature_unlocked";
    static inline const std::string UDK_TUTORIAL_PROGRESS = "tutorial_progress";

    // User data that only the back end's operations write
    static inline const std::string URODK_MAILS = "mails";
    static inline const std::string URODK_TALENTS = "talent_progress";
    static inline const std::string URODK_FREE_CHESTS_INFO = "free_chests_info";
    static inline const std::string URODK_DAILY_ENERGY_REPLENISHED = "daily_energy_replenished";
    static inline const std::string URODK_STAGE_PROGRESS = "stage_progress";
    static inline const std::string URODK_EQUIPPED_SLOTS_INFO_KEY = "equipped_slots_info";
    static inline const std::string URODK_CHESTS_MILESTONES_PROGRESS = "chests_milestones_progress";
    static inline const std::string URODK_COLLECTABLE_CHESTS_PROGRESS = "collectable_chests_progress";
    static inline const std::string URODK_PRIVILEGE_CARD_FREE_GIFTS = "privilege_cards_free_gift_state";
    static inline const std::string URODK_ACHIEVEMENTS_PROGRESS = "achievements_progress";
    static inline const std::string URODK_DAILY_LOGIN_PROGRESS = "daily_login_progress";

    // Equipment slots
    static constexpr int EQUIP_SLOT_MAX_LEVEL = 100;
    /// The item classes that have a slot, in the order the equipment screen lists them.
    static const OrderedSet<std::string>& EQUIP_SLOT_CATEGORY_IDS();

    // Animator states and parameters, by the animator's hash of their names
    static const int ANIM_PLAYER_TURN;
    static const int ANIM_PLAYER_IDLE;
    static const int ANIM_ZOMBIE_WALK_SIDE;
    static const int ANIM_ZOMBIE_WALK_FRONT;
    static const int ANIM_ZOMBIE_ISATTACKING_VARIABLE;
    static const int ANIM_ELITE_WALK_FRONT;
    static const int ANIM_ELITE_ISATTACKING_VARIABLE;
    static const int ANIM_BOSS_WALK_FRONT;
    static const int ANIM_BOSS_ATTACK;
    static const int ANIM_BOSS_DEATH;

    // Material properties, by the same hash of their names
    static const int SHADER_OVERRIDE_COLOR;
    static const int SHADER_COLOR_ANIMATION;
    static const int SHADER_ALPHA_ANIMATION;
    static const int SHADER_KART_PRIMARY_COLOR_ID;
    static const int SHADER_KART_SECONDARY_COLOR_ID;
    static const int SHADER_PROP_CONTROLLER_COLOR_ID;

    // Crash-report keys
    static inline const std::string CRASH_REPORT_CK_INITIAL_LOADING = "initial_loading";
    static inline const std::string CRASH_REPORT_CK_TUTORIAL = "tutorial";

    // Text tables
    static inline const std::string LOCALIZATION_TABLE_SYSTEM = "System";
    static inline const std::string LOCALIZATION_TABLE_ITEM_GRADES = "ItemGrades";
    static inline const std::string LOCALIZATION_TABLE_DIALOGUES = "Dialogues";
    static inline const std::string LOCALIZATION_TABLE_SKILL_SELECTION = "Skill Selection";
    static inline const std::string LOCALIZATION_TABLE_MISSIONS = "Missions";
    static inline const std::string LOCALIZATION_TABLE_MAILS = "Mails";
    static inline const std::string LOCALIZATION_TABLE_PUSH_NOTIFICATIONS = "Push Notifications";

    static inline const std::string FILEPATH_OFFLINE_RUNS = "offline_runs";
    static constexpr Vec3 VEC_ZERO{0, 0, 0};
    static constexpr Vec3 VEC_ONE{1, 1, 1};

    /// The version tags of the tutorial records.
    struct Tutorial {
        static inline const std::string CURRENT_TUTORIAL_VERSION = "v1";
        static inline const std::string TUTORIAL_PROGRESS_VERSION = "v1";
    };
};

/// An empty data asset that nothing uses.
class GameEnum final : public DataAsset {};

}  // namespace rm
