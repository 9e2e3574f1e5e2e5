/*
 * Shared ground for tests that run the real tutorial code. The fixture installs recording
 * analytics, a player context and a tutorial system; a derived test then adds templates, sets
 * configuration and progress, loads the tutorials and wakes them with a scene. Helpers look up the
 * loaded tutorials by id and read back the stored progress and the events sent.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/local_backend.h"
#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "engine/scene/template.h"
#include "meta/tutorials/tutorial_component.h"
#include "meta/tutorials/tutorial_step_component.h"
#include "meta/tutorials/tutorial_system.h"
#include "support/engine_test.h"

namespace rm {

/// A tutorial that counts how often its scene woke it.
class CountingTutorial final : public TutorialComponent {
public:
    int initialized = 0;
    int safetyChecks = 0;
    bool safe = true;

    void Initialize() override {
        ++initialized;
        // The base class does the real work, so the tutorial behaves as usual while being counted.
        TutorialComponent::Initialize();
    }
    bool CanSafelyStart() override {
        ++safetyChecks;
        // A test sets this to false to hold a tutorial back and count how often it was asked.
        return safe;
    }
};

/// The tutorial system on its own object, with one template per tutorial id: each is woken by "Main Menu" and has
/// the given number of plain steps, which point at nothing and so wait to be completed by hand.
class TutorialFixture : public EngineTest {
protected:
    struct Definition {
        std::string id;
        // Must match the number of steps in the configuration, or the tutorial is aborted when its
        // scene wakes it.
        int steps = 1;
        std::string scene = "Main Menu";
    };

    TutorialFixture() : analytics(Device::Install<ScriptedAnalytics>()) {
        LocalBackend::PlayerCtx = std::make_unique<PlayerContext>();
        system = SceneObject::Create("global systems").Add<TutorialSystem>();
    }
    ~TutorialFixture() override {
        TutorialSystem::ResetState();
        Destroy(system->Object());
        RunFrames();
        LocalBackend::ResetForTests();
    }

    void AddTemplates(const std::vector<Definition>& definitions) {
        for (const Definition& definition : definitions) {
            // The definition is captured by value, because the template is built from later, when
            // the caller's list may be gone.
            templates.push_back(std::make_unique<Template>(
                definition.id,
                [definition](Builder root) {
                    auto& tutorial = root.Add<CountingTutorial>();
                    tutorial.TutorialId = definition.id;
                    tutorial.sceneName = definition.scene;
                    for (int i = 0; i < definition.steps; ++i) {
                        auto& step = root.Child("step " + std::to_string(i)).Add<TutorialStepComponent>();
                        step.tutorialStepId = "step_" + std::to_string(i);
                        step.useHighlighter = false;
                        // Steps are added in index order, so steps[i] has the id "step_i".
                        tutorial.steps.emplace_back(&step);
                    }
                },
                definition.id));
            system->tutorialComponentTemplates.push_back(templates.back().get());
        }
    }

    CountingTutorial& Loaded(const std::string& id) const {
        for (const auto& tutorial : system->LoadedTutorials()) {
            // Entries whose tutorial was destroyed test false and are skipped. The reference
            // returned is good only while the tutorial lives.
            if (tutorial && tutorial->TutorialId == id) return static_cast<CountingTutorial&>(*tutorial);
        }
        throw std::out_of_range("no loaded tutorial " + id);
    }

    std::vector<std::string> LoadedIds() const {
        std::vector<std::string> ids;
        for (const auto& tutorial : system->LoadedTutorials()) {
            if (tutorial) ids.push_back(tutorial->TutorialId);
        }
        return ids;
    }

    void WakeMenu() {
        // May be called repeatedly; each call stands for another load of the menu.
        const std::vector<std::string> menu{"Main Menu"};
        system->OnScenesLoaded(menu);
    }

    static std::string StoredProgress() {
        const UserDataRecord* record = LocalBackend::PlayerCtx->UserData().Find("tutorial_progress");
        return record ? record->Value : std::string();
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events) {
            // Gives strings such as "tutorial_begin:meta_shop". An event without parameters, or
            // whose first one is not a string, throws and fails the test.
            names.push_back(event.name + ":" + std::get<std::string>(event.parameters.at(0).value));
        }
        return names;
    }

    ScriptedAnalytics& analytics;
    // Owns what the system's list only points to, so templates must stay here as long as the
    // system may load them.
    std::vector<std::unique_ptr<Template>> templates;
    Ref<TutorialSystem> system;
};

}  // namespace rm
