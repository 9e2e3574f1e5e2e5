#pragma once

#include <any>

#include "engine/core/data_asset.h"
#include "engine/core/event.h"

namespace rm {

class Template;

/// How a tab opens a full-screen menu of its own without knowing who shows it: the main menu's sub-menu controller
/// listens. A request that nobody hears is dropped.
class SubMenuChannelSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    Event<const Template*, std::any> OnRequestPushSubMenuScreen;
    Event<> OnRequestPopSubMenuScreen;
    Event<> OnRequestPopAllSubMenuScreen;

    void RequestPush(const Template* subMenu, std::any parameter = {}) const {
        OnRequestPushSubMenuScreen.Raise(subMenu, std::move(parameter));
    }
    void RequestPop() const { OnRequestPopSubMenuScreen.Raise(); }
    void RequestPopAll() const { OnRequestPopAllSubMenuScreen.Raise(); }
};

}  // namespace rm
