#pragma once

#include <any>
#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/event.h"

namespace rm {

/// How anything shows a short message without knowing who shows it: the scene's toast controller listens, and a
/// request that nobody hears is dropped. The key is a text of the "System" table; the parameter is passed on.
class ToastChannelSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    Event<const std::string&, const std::any&> OnRequestPushToast;

    void RequestPushStringByKey(const std::string& key, const std::any& parameter = {}) const {
        OnRequestPushToast.Raise(key, parameter);
    }
};

}  // namespace rm
