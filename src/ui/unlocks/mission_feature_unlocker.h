#pragma once

#include "ui/unlocks/feature_unlocker.h"

namespace rm {

/// The missions' unlocker: besides what the scene shows, it lets missions count from the moment they unlock.
class MissionFeatureUnlocker final : public FeatureUnlocker {
public:
    void UnlockFeature(bool firstTime) override;
};

}  // namespace rm
