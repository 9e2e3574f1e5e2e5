#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "items/record_fields.h"

namespace rm {

/// When a tutorial may start, or a step counts as done already. Every part is optional, and all that are given must
/// hold.
struct EntryCondition {
    /// The number of entries of the interface route; 0 tests nothing.
    int routeDepth = 0;
    /// The ids the interface route must begin with; empty tests nothing.
    std::vector<std::string> routeExact;
    std::optional<bool> lastRunIsVictory;
    /// Item id -> the least quantity owned.
    OrderedMap<std::string, int> items;
    /// Currency code -> the least balance.
    OrderedMap<std::string, int> currencies;
    std::optional<int> atOrAfterStage;
    std::vector<std::string> tutorialsCompleted;

    /// Tests the parts in the order written, and stops at the first that fails. The route parts count only once the
    /// menu's routes exist, the run's part only while a run result is held, and the stage only once stages are known.
    bool MetCondition() const;

    template <class F>
    void Fields(F&& field) {
        field("routeDepth", routeDepth);
        field("routeExact", routeExact);
        field("lastRunIsVictory", lastRunIsVictory);
        field("items", items);
        field("currencies", currencies);
        field("atOrAfterStage", atOrAfterStage);
        field("tutorialsCompleted", tutorialsCompleted);
    }
};

/// One step's data; the step's kind reads `data`.
struct TutorialStep {
    std::optional<EntryCondition> autoCompleteCondition;
    RawJson data;

    template <class F>
    void Fields(F&& field) {
        field("autoCompleteCondition", autoCompleteCondition);
        field("data", data);
    }
};

/// One tutorial's data: one step entry for each step of its template, in the same order.
struct Tutorial {
    std::optional<EntryCondition> entryCondition;
    std::vector<TutorialStep> steps;

    template <class F>
    void Fields(F&& field) {
        field("entryCondition", entryCondition);
        field("steps", steps);
    }
};

/// The tutorials of one version of the title data's "tutorial_config", by id.
struct TutorialConfig {
    OrderedMap<std::string, Tutorial> mandatory;
    OrderedMap<std::string, Tutorial> optional;

    template <class F>
    void Fields(F&& field) {
        field("mandatory", mandatory);
        field("optional", optional);
    }
};

/// The player's record "tutorial_progress": the completed mandatory tutorials by progress version, the completed
/// optional ones, and whether every mandatory one is done (or the tutorials were given up).
struct TutorialProgress {
    OrderedMap<std::string, OrderedSet<std::string>> mandatory;
    OrderedSet<std::string> optional;
    bool mandatoryTutorialCompleted = false;

    template <class F>
    void Fields(F&& field) {
        field("mandatory", mandatory);
        field("optional", optional);
        field("mandatoryTutorialCompleted", mandatoryTutorialCompleted);
    }
};

}  // namespace rm
