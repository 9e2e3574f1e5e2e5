#pragma once

#include "profile/feature_unlock_data.h"

namespace rm {

/// The features that lock the main menu's tabs, by the ids the title data enables them by.
struct MenuFeatures {
    FeatureUnlockAfterStage shop{"shop"};
    FeatureUnlockAfterStage equipment{"equipment"};
    FeatureUnlockTutorialData talents{"talents"};

    static MenuFeatures& Get();
};

}  // namespace rm
