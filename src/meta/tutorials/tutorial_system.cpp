/*
 * Decides which tutorials are instantiated, which one may run and which count as finished. The
 * configuration, the progress and the current tutorial are static and can be filled or queried
 * without a live component, while the templates and the loaded tutorials belong to the instance.
 * LoadTutorials filters by both configuration and progress, so they have to be initialized before
 * it. After that a scene load wakes the matching tutorials, a tutorial claims the single current
 * slot through TryStartTutorial, and completing it stores the progress before the event is raised.
 */
#include "meta/tutorials/tutorial_system.h"

#include <algorithm>
#include <stdexcept>

#include "backend/local_backend.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/constants.h"
#include "items/record_json.ipp"
#include "meta/tutorials/tutorial_component.h"
#include "profile/feature_unlock_data.h"

namespace rm {
namespace {

constexpr int privatePermission = 0;

const std::string& ConfigVersion() {
    return Constants::Tutorial::CURRENT_TUTORIAL_VERSION;
}

// Keys the set of finished mandatory tutorials. Under a new value that set starts out empty,
// whereas the optional set and the all-mandatory flag carry no version and stay as they are.
const std::string& ProgressVersion() {
    return Constants::Tutorial::TUTORIAL_PROGRESS_VERSION;
}

}  // namespace

void TutorialSystem::OnCreated() {
    instance = this;
    if (!Object().Parent()) Scenes::KeepAlive(Object());
    // A plain pointer to a static method, so it stays valid after this component is gone.
    FeatureUnlockTutorialData::IsTutorialComplete = &TutorialSystem::IsTutorialComplete;
}

void TutorialSystem::OnDestroyed() {
    // Compared first, so that an older system going away cannot clear a newer one that has taken
    // its place.
    if (instance.Get() == this) instance = nullptr;
}

void TutorialSystem::InitializeConfig(const std::string& tutorialConfigJson) {
    auto versions = RecordJson::FromText<OrderedMap<std::string, TutorialConfig>>(tutorialConfigJson);
    // Reset only after the parse, so a text that throws leaves the earlier configuration standing.
    // When the version is not in the map the configuration stays empty, and then nothing is loaded
    // or recorded.
    config.reset();
    if (TutorialConfig* current = versions.Find(ConfigVersion())) config = std::move(*current);
}

void TutorialSystem::InitializeProgress(const std::optional<std::string>& tutorialProgressJson) {
    // Cleared before the parse, unlike the configuration: a text that throws leaves an empty
    // progress, and so does a JSON null.
    progress = {};
    if (tutorialProgressJson && !tutorialProgressJson->empty()) {
        if (auto stored = RecordJson::FromText<std::optional<TutorialProgress>>(*tutorialProgressJson)) {
            progress = std::move(*stored);
        }
    }
    // Compares the progress with the configuration, so InitializeConfig has to run first; without
    // a configuration the flag cannot be set here.
    ValidateMandatoryTutorialCompleted();
}

void TutorialSystem::ValidateMandatoryTutorialCompleted() {
    const OrderedSet<std::string>* done = progress.mandatory.Find(ProgressVersion());
    if (progress.mandatoryTutorialCompleted || !done) return;
    progress.mandatoryTutorialCompleted = AllMandatoryIn(*done);
    if (progress.mandatoryTutorialCompleted) StoreProgress();
}

bool TutorialSystem::AllMandatoryIn(const OrderedSet<std::string>& done) {
    // Ids in the set that the configuration no longer lists do no harm. An empty mandatory list
    // counts as all done, a missing configuration does not.
    return config &&
           std::ranges::all_of(config->mandatory, [&](const auto& entry) { return done.Contains(entry.first); });
}

void TutorialSystem::StoreProgress() {
    LocalBackend::UpdateUserData(Constants::UDK_TUTORIAL_PROGRESS, RecordJson::ToText(progress), privatePermission);
}

void TutorialSystem::LoadTutorials() {
    if (!instance) throw std::logic_error("The tutorials need the tutorial system of the global systems");
    for (const Template* source : instance->tutorialComponentTemplates) {
        const auto& id = source->Data<std::string>();
        if (IsTutorialComplete(id) || !config) continue;
        const Tutorial* tutorial = config->mandatory.Find(id);
        // The mandatory list wins when an id stands in both.
        if (!tutorial) tutorial = config->optional.Find(id);
        if (!tutorial) continue;
        auto& loaded = Instantiate<TutorialComponent>(source, &instance->Object());
        loaded.tutorial = *tutorial;
        instance->tutorialComponents.emplace_back(loaded);
    }
}

bool TutorialSystem::IsTutorialComplete(const std::string& id) {
    // The flag comes first: tutorials given up before any was recorded have no mandatory set to find it in.
    if (progress.mandatoryTutorialCompleted) return true;
    const OrderedSet<std::string>* done = progress.mandatory.Find(ProgressVersion());
    return (done && done->Contains(id)) || progress.optional.Contains(id);
}

bool TutorialSystem::TryStartTutorial(const std::string& id, const std::optional<Tutorial>& tutorial) {
    // Has to come before the next check, which would refuse the current tutorial because the slot
    // is taken.
    if (currentTutorial == id) return true;
    if (!tutorial || currentTutorial || IsTutorialComplete(id)) return false;
    if (tutorial->entryCondition && !tutorial->entryCondition->MetCondition()) return false;
    // Claimed before the event is raised, so a receiver that tries to start another tutorial is
    // refused.
    currentTutorial = id;
    Device::Get<Analytics>().LogEvent("tutorial_begin", {{"tutorial_id", id}});
    OnTutorialStarted.Raise(id);
    return true;
}

void TutorialSystem::CompleteTutorial(const std::string& id) {
    if (IsTutorialComplete(id) || !config) return;
    bool recorded = false;
    if (config->mandatory.Contains(id)) {
        OrderedSet<std::string>& done = progress.mandatory[ProgressVersion()];
        done.Add(id);
        // With a and b mandatory and a already done, completing b sets the flag, and from then on
        // IsTutorialComplete answers yes for every id, optional ones included.
        progress.mandatoryTutorialCompleted = AllMandatoryIn(done);
        recorded = true;
    }
    if (config->optional.Contains(id)) {
        progress.optional.Add(id);
        recorded = true;
    }
    if (!recorded) return;
    StoreProgress();
    Device::Get<Analytics>().LogEvent("tutorial_complete", {{"tutorial_id", id}});
    // Freed before the event, so a receiver may start the next tutorial from inside it.
    currentTutorial.reset();
    OnTutorialCompleted.Raise(id);
}

void TutorialSystem::CompleteAllTutorials() {
    // Only the flag changes: the sets of finished ids stay as they were, and no completion is
    // announced.
    progress.mandatoryTutorialCompleted = true;
    StoreProgress();
    currentTutorial.reset();
}

void TutorialSystem::ReleaseCurrentTutorial(const std::string& id) {
    if (currentTutorial == id) currentTutorial.reset();
}

void TutorialSystem::ResetState() {
    config.reset();
    progress = {};
    currentTutorial.reset();
    // The static state above is cleared even without a live system; only the loaded tutorials need
    // one. The stored progress is not touched.
    if (!instance) return;
    for (const Ref<TutorialComponent>& tutorial : instance->tutorialComponents) {
        if (tutorial) Destroy(tutorial->Object());
    }
    instance->tutorialComponents.clear();
}

void TutorialSystem::OnScenesLoaded(std::span<const std::string> loadedScenes) {
    // A copy: a tutorial that wakes may change the list.
    const std::vector<Ref<TutorialComponent>> tutorials = tutorialComponents;
    for (const Ref<TutorialComponent>& tutorial : tutorials) {
        // Given up or finished, a tutorial has nothing left to wake for.
        if (!tutorial || tutorial->Object().IsDoomed() || IsTutorialComplete(tutorial->TutorialId)) continue;
        if (std::ranges::find(loadedScenes, tutorial->sceneName) == loadedScenes.end()) continue;
        tutorial->Initialize();
        if (tutorial->tryStartOnSceneLoad) tutorial->TryStartTutorial();
    }
}

}  // namespace rm
