#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "meta/tutorials/tutorial_records.h"

namespace rm {

class Template;
class TutorialComponent;

/// Which tutorials exist, which the player has finished, and which one runs now. The configuration comes from the
/// title data's "tutorial_config" (only its version "v1" is used) and the progress from the player's record
/// "tutorial_progress"; both are read at every start-up. A template is kept for each tutorial, and the configured ones
/// that are not yet complete are instantiated under this component, which lives on the global systems and keeps
/// itself alive across scene changes. After each scene change it wakes the tutorials of the scenes just loaded.
///
/// At most one tutorial is current at a time: the one the system last accepted, until it completes or the
/// tutorials are given up. Once every mandatory tutorial is complete, or the tutorials were given up, every
/// tutorial counts as complete.
class TutorialSystem final : public Component {
public:
    static inline Ref<TutorialSystem> instance;

    /// With the tutorial's id, as the system accepts it and as it records it complete.
    static inline Event<const std::string&> OnTutorialStarted;
    static inline Event<const std::string&> OnTutorialCompleted;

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

    /// Makes the tutorial current when nothing else is, it is not complete and its entry condition holds. Asking
    /// again for the current tutorial answers yes and announces nothing.
    static bool TryStartTutorial(const std::string& id, const std::optional<Tutorial>& tutorial);
    /// Records a configured tutorial complete, stores the progress and announces it. An id of neither list changes
    /// nothing.
    static void CompleteTutorial(const std::string& id);
    /// Gives the tutorials up for good: everything counts as complete from now on.
    static void CompleteAllTutorials();
    /// Lets another tutorial start, when this one is current but could not begin after all.
    static void ReleaseCurrentTutorial(const std::string& id);
    static const std::optional<std::string>& CurrentTutorial() { return currentTutorial; }

    /// For the soft restart: forgets the configuration, the progress and the current tutorial, and destroys the
    /// loaded tutorials.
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
    static bool AllMandatoryIn(const OrderedSet<std::string>& done);
    static void StoreProgress();

    std::vector<Ref<TutorialComponent>> tutorialComponents;

    static inline std::optional<TutorialConfig> config;
    static inline TutorialProgress progress;
    static inline std::optional<std::string> currentTutorial;
};

}  // namespace rm
