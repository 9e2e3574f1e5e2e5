/*
 * Fills in the feature locks of the main menu on first use and keeps them for the life of the
 * process. Shop and equipment wait on a stage index, talents on a tutorial, and each lock also
 * carries its name key and icon.
 */
#include "content/main_menu/menu_features.h"

#include "engine/core/immortal.h"
#include "engine/render/sprite.h"

namespace rm {
namespace {

/// The chests open up after the first stage, the gear after the second; talents once their tutorial has been played.
constexpr int shopFromStage = 1;
constexpr int equipmentFromStage = 2;
constexpr const char* talentsTutorial = "meta_talent_intro";

MenuFeatures& Make() {
    auto& features = Immortal<MenuFeatures>();
    features.shop.featureID = "shop";
    features.shop.featureNameLocalized = "sys_tab_shop";
    features.shop.atOrAfterStageIndex = shopFromStage;
    features.shop.featureIcon = &Sprite::Get("icons/tab_shop");
    features.equipment.featureID = "equipment";
    features.equipment.featureNameLocalized = "sys_tab_equipment";
    features.equipment.atOrAfterStageIndex = equipmentFromStage;
    features.equipment.featureIcon = &Sprite::Get("items/crossbow_icon");
    features.talents.featureID = "talents";
    features.talents.featureNameLocalized = "sys_tab_talents";
    features.talents.tutorialId = talentsTutorial;
    features.talents.featureIcon = &Sprite::Get("items/shuriken");
    return features;
}

}  // namespace

// The static reference runs Make once, on the first call; later calls return the same object
// without fetching the sprites again.
MenuFeatures& MenuFeatures::Get() {
    static MenuFeatures& features = Make();
    return features;
}

}  // namespace rm
