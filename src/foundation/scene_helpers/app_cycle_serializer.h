#pragma once

#include "engine/scene/component.h"

namespace rm {

/// The global-systems object's hook for saving as the app goes to the background. The auto-saver does that work, so
/// this one only keeps its place: it survives scene changes and its save calls do nothing.
class AppCycleSerializer final : public Component {
public:
    static inline Ref<AppCycleSerializer> instance;

    void SaveEverything() {}
    void SaveToDisk() {}

private:
    void OnCreated() override;
    void OnApplicationPaused(bool /*paused*/) override {}
};

}  // namespace rm
