#pragma once

#include "engine/scene/component.h"
#include "startup/receive_scenes_loaded_event.h"

namespace rm {

/// Tells the tutorial system, first of all the receivers, which scenes a scene change has loaded. It sits beside the
/// tutorial system on the global systems, and is registered for as long as it lives.
class TutorialScenesLoadedReceiver final : public Component, public IReceiveScenesLoadedEvent {
public:
    static constexpr int tutorialsOrder = 0;

    int OrderIndex() const override { return tutorialsOrder; }
    void OnScenesLoaded() override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace rm
