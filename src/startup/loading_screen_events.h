#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

/// Tells the scene when the loading cover has faded in, for every scene change or only for those that load
/// `targetScene`.
class LoadingScreenEvents final : public Component {
public:
    bool invokeEventsForSpecificTargetScene = false;
    std::string targetScene;
    Event<> OnFadeInCompleted;

private:
    void OnCreated() override;
    void OnLoadingScreenFadedIn();
};

}  // namespace rm
