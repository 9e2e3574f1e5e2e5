#pragma once

#include <string>

namespace rm {

/// The features that title data may switch on or off. The profile's feature database implements it, so that the
/// title data can reach it from below.
class IFeatureUnlockDatabase {
public:
    virtual ~IFeatureUnlockDatabase() = default;
    /// Sets the feature's enabled flag; answers false when no feature has that id.
    virtual bool SetFeatureEnabled(const std::string& featureId, bool enabled) = 0;
};

}  // namespace rm
