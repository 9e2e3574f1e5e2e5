#include "foundation/constants.h"

#include "foundation/game_settings.h"

namespace rm {

const std::string& Constants::AD_MEDIATION_APPID() {
    return GameSettings::Get().adMediationAppKey;
}

const std::string& Constants::AD_MEDIATION_ADUNIT_RW_ID() {
    return GameSettings::Get().adMediationRewardedUnitId;
}

const std::string& Constants::AD_MEDIATION_ADUNIT_IS_ID() {
    return GameSettings::Get().adMediationInterstitialUnitId;
}

const OrderedSet<std::string>& Constants::EQUIP_SLOT_CATEGORY_IDS() {
    static const OrderedSet<std::string> ids = [] {
        OrderedSet<std::string> classes;
        for (const std::string* id :
             {&GLOVES_CLASS, &VEST_CLASS, &HELMET_CLASS, &GUN_CLASS, &SCOPE_CLASS, &BACKPACK_CLASS}) {
            classes.Add(*id);
        }
        return classes;
    }();
    return ids;
}

}  // namespace rm
