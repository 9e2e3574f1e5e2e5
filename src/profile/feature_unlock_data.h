#pragma once

#include <functional>
#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/event.h"

namespace rm {

class Sprite;

/// A part of the main menu that stays hidden until the player has earned it. It counts as unlocked once recorded in
/// the user data "feature_unlocked", which happens when a screen first finds its condition met; the title data
/// decides which features take part at all, and a disabled one is never unlocked.
class FeatureUnlockData : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Raised when a feature is newly recorded.
    static inline Event<FeatureUnlockData&> OnUnlock;

    /// The key in "feature_unlocked" and in the title data.
    std::string featureID;
    const Sprite* featureIcon = nullptr;
    /// Localization key of the name, in the "System" table.
    std::string featureNameLocalized;
    /// Cleared when the feature database loads, then set from the title data.
    bool enabled = false;

    bool FeatureEnabled() const { return enabled; }
    std::string FeatureNameLocalized() const;

    /// Enabled and recorded, once the profile is built.
    virtual bool IsFeatureServerUnlocked() const;
    /// Records the feature when it is enabled, the profile built and its condition met, and stores the record with
    /// the back end. False when any of these fails. Callers ask `IsFeatureServerUnlocked` first.
    virtual bool TryServerUnlockFeature();
    virtual bool UnlockCondition() const = 0;

    ~FeatureUnlockData() override = default;
};

/// Unlocked from a stage on.
class FeatureUnlockAfterStage final : public FeatureUnlockData {
public:
    using FeatureUnlockData::FeatureUnlockData;

    int atOrAfterStageIndex = 0;

    /// Once the stages and the profile are loaded, whether the player's current stage has reached the index.
    bool UnlockCondition() const override;
};

/// Unlocked once a tutorial is complete.
class FeatureUnlockTutorialData final : public FeatureUnlockData {
public:
    using FeatureUnlockData::FeatureUnlockData;

    /// Whether the tutorial of that id is complete. The tutorial system plugs in here; until it does, no tutorial
    /// counts as complete.
    static inline std::function<bool(const std::string& tutorialId)> IsTutorialComplete;

    std::string tutorialId;

    bool UnlockCondition() const override;
};

}  // namespace rm
