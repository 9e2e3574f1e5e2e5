#include "meta/tutorials/tutorial_system.h"

#include <algorithm>
#include <stdexcept>

#include "backend/local_backend.h"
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

const std::string& ProgressVersion() {
    return Constants::Tutorial::TUTORIAL_PROGRESS_VERSION;
}

}  // namespace

void TutorialSystem::OnCreated() {
    instance = this;
    if (!Object().Parent()) Scenes::KeepAlive(Object());
    FeatureUnlockTutorialData::IsTutorialComplete = &TutorialSystem::IsTutorialComplete;
}

void TutorialSystem::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

void TutorialSystem::InitializeConfig(const std::string& tutorialConfigJson) {
    auto versions = RecordJson::FromText<OrderedMap<std::string, TutorialConfig>>(tutorialConfigJson);
    config.reset();
    if (TutorialConfig* current = versions.Find(ConfigVersion())) config = std::move(*current);
}

void TutorialSystem::InitializeProgress(const std::optional<std::string>& tutorialProgressJson) {
    progress = {};
    if (tutorialProgressJson && !tutorialProgressJson->empty()) {
        if (auto stored = RecordJson::FromText<std::optional<TutorialProgress>>(*tutorialProgressJson)) {
            progress = std::move(*stored);
        }
    }
    ValidateMandatoryTutorialCompleted();
}

void TutorialSystem::ValidateMandatoryTutorialCompleted() {
    const OrderedSet<std::string>* done = progress.mandatory.Find(ProgressVersion());
    if (progress.mandatoryTutorialCompleted || !done || !config) return;
    progress.mandatoryTutorialCompleted =
        std::ranges::all_of(config->mandatory, [&](const auto& entry) { return done->Contains(entry.first); });
    if (progress.mandatoryTutorialCompleted) StoreProgress();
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
        if (!tutorial) tutorial = config->optional.Find(id);
        if (!tutorial) continue;
        auto& loaded = Instantiate<TutorialComponent>(source, &instance->Object());
        loaded.tutorial = *tutorial;
        instance->tutorialComponents.emplace_back(loaded);
    }
}

bool TutorialSystem::IsTutorialComplete(const std::string& id) {
    // While the mandatory set exists the optional one is not asked.
    if (const OrderedSet<std::string>* done = progress.mandatory.Find(ProgressVersion())) {
        return progress.mandatoryTutorialCompleted || done->Contains(id);
    }
    return progress.optional.Contains(id);
}

void TutorialSystem::ResetState() {
    config.reset();
    progress = {};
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
        if (!tutorial || std::ranges::find(loadedScenes, tutorial->sceneName) == loadedScenes.end()) continue;
        tutorial->Initialize();
        if (tutorial->tryStartOnSceneLoad) tutorial->TryStartTutorial();
    }
}

}  // namespace rm
