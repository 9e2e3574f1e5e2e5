#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "meta/tutorials/tutorial_records.h"

namespace rm {

/// The root of one tutorial's template, instantiated under the tutorial system when the tutorial is configured and
/// not yet complete. The system hands it its data from the configuration, and wakes it whenever the scene it
/// belongs to is loaded; each kind of tutorial then decides when and how it runs.
class TutorialComponent : public Component {
public:
    std::string TutorialId;
    /// The scene whose load wakes this tutorial.
    std::string sceneName;
    bool tryStartOnSceneLoad = true;
    /// Attached when the tutorial is loaded.
    std::optional<Tutorial> tutorial;

    /// Each time its scene has loaded.
    virtual void Initialize() {}
    /// After `Initialize`, when `tryStartOnSceneLoad` is set.
    virtual void TryStartTutorial() {}
};

}  // namespace rm
