#pragma once

#include <any>

#include "engine/core/data_asset.h"
#include "engine/core/event.h"

namespace rm {

class Template;

/// How anything asks for a pop-up without knowing who shows it: each scene's pop-up controller listens. A request
/// that nobody hears is dropped. The parameter is the pop-up's own record, which it checks the type of.
class PopUpChannelSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    Event<const Template*, std::any> OnRequestPushPopUpScreen;
    Event<> OnRequestPopPopUpScreen;
    Event<> OnRequestPopAllPopUpScreen;

    void RequestPush(const Template* popUp, std::any parameter = {}) const {
        OnRequestPushPopUpScreen.Raise(popUp, std::move(parameter));
    }
    void RequestPop() const { OnRequestPopPopUpScreen.Raise(); }
    void RequestPopAll() const { OnRequestPopAllPopUpScreen.Raise(); }
};

}  // namespace rm
