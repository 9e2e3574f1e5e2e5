#pragma once

#include "engine/scene/component.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// Where the main menu keeps the offline-earnings pop-up and the channel to push it on. Nothing opens it yet.
class OfflineEarnings final : public Component {
public:
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* offlineEarningsScreen = nullptr;
};

}  // namespace rm
