#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "meta/tutorials/tutorial_records.h"

namespace rm {

class Template;
class TutorialComponent;

/// Which tutorials exist and which the player has finished. The configuration comes from the title data's
/// "tutorial_config" (only its version "v1" is used) and the progress from the player's record "tutorial_progress";
/// both are read at every start-up. A template is kept for each tutorial, and the configured ones that are not yet
/// complete are instantiated under this component, which lives on the global systems and keeps itself alive across
/// scene changes. After each scene change it wakes the tutorials of the scenes just loaded.
///
/// Once every mandatory tutorial is complete, every tutorial counts as complete.
class TutorialSystem final : public Component {
public:
    static inline Ref<TutorialSystem> instance;

    /// Each template carries its tutorial's id as its data, a `std::string`, and a `TutorialComponent` on its root.
    std::vector<const Template*> tutorialComponentTemplates;

    /// Keeps the "v1" entry of the map of versions, or none. Throws when the text is not such a map.
    static void InitializeConfig(const std::string& tutorialConfigJson);
    /// An empty or null text starts an empty progress. Throws when the text is not a progress record.
    static void InitializeProgress(const std::optional<std::string>& tutorialProgressJson);
    /// Instantiates the configured tutorials that are not complete, in the order of the templates. Throws without a
    /// live tutorial system.
    static void LoadTutorials();
    static bool IsTutorialComplete(const std::string& id);
    /// For the soft restart: forgets the configuration and the progress, and destroys the loaded tutorials.
    static void ResetState();

    /// After a scene change, with the names of the scenes it loaded. Tutorials are told first of all receivers.
    void OnScenesLoaded(std::span<const std::string> loadedScenes);

    static const std::optional<TutorialConfig>& Config() { return config; }
    static const TutorialProgress& Progress() { return progress; }
    const std::vector<Ref<TutorialComponent>>& LoadedTutorials() const { return tutorialComponents; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    /// Sets the all-mandatory flag once every configured mandatory tutorial is in the "v1" set, and stores it.
    static void ValidateMandatoryTutorialCompleted();
    static void StoreProgress();

    std::vector<Ref<TutorialComponent>> tutorialComponents;

    static inline std::optional<TutorialConfig> config;
    static inline TutorialProgress progress;
};

}  // namespace rm
