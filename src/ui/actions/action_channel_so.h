#pragma once

#include <any>

#include "engine/core/data_asset.h"
#include "engine/core/event.h"

namespace rm {

class Template;

/// How anything asks for a full-screen announcement without knowing who shows it: the scene's action controller
/// listens. A request that nobody hears is dropped. The parameter is the screen's own record.
class ActionChannelSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    Event<const Template*, std::any> OnRequestPushActionScreen;
    /// The screen waits until the next pop, which shows it in place of the one it closed.
    Event<const Template*, std::any> OnRequestPushAfterPopActionScreen;
    Event<> OnRequestPopActionScreen;
    Event<> OnRequestPopAllActionScreen;

    void RequestPush(const Template* screen, std::any parameter = {}) const {
        OnRequestPushActionScreen.Raise(screen, std::move(parameter));
    }
    void RequestPushAfterPop(const Template* screen, std::any parameter = {}) const {
        OnRequestPushAfterPopActionScreen.Raise(screen, std::move(parameter));
    }
    void RequestPop() const { OnRequestPopActionScreen.Raise(); }
    void RequestPopAll() const { OnRequestPopAllActionScreen.Raise(); }
};

}  // namespace rm
