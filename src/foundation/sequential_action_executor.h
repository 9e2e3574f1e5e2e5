#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"

namespace rm {

/// Plays short actions one after another in order of their number, each waiting for the one before to finish: the
/// main menu's entry sequence, where several features ask to show something as it opens. The requests that come
/// within a short window (to the end of the frame, then 0.2 s of real time) are sorted, equal numbers in the order
/// they came, and then played; a request during the run is refused.
///
/// An action is a routine of which only the first step runs here. One that must wait for a screen yields
/// `CompletionType::MANUAL_COMPLETION` and is finished by `ManualComplete` with its id; any other action is finished
/// as soon as its first step is over. The scene loader calls `ResetState` once the previous scenes are unloaded, so
/// that an action whose screen went with them cannot hold the queue for good.
class SequentialActionExecutor {
public:
    enum class CompletionType : std::int32_t { MANUAL_COMPLETION = 0 };

    /// With the action's id, just before its first step.
    static inline Event<const std::string&> OnStartExecutingFunction;
    static inline Event<const std::string&> OnCompleteExecutingFunction;
    /// When `ResetState` throws away actions that were waiting or hanging: their routines will never run.
    static inline Event<> OnDropped;

    /// Answers whether the request was taken: it is refused, with an error, while a run is under way.
    static bool TryExecute(Routine routine, int order, std::string id);
    static void ManualComplete(const std::string& id);
    /// While a run is under way, when every request is refused.
    static bool IsLocked();
    /// Drops everything, the window that is collecting included.
    static void ResetState();

private:
    struct FuncEnumerator {
        Routine enumerator;
        int order = 0;
        std::string id;
    };
    struct State {
        std::vector<FuncEnumerator> orderedFuncEnumeratorsAvailable;
        std::deque<FuncEnumerator> queue;
        std::optional<FuncEnumerator> currentHangingFuncEnumerator;
        bool isExecutingRoutine = false;
        bool isLocked = false;
        RoutineHandle timing;
    };

    static State& Current();
    static Routine CollectThenRun();
    static void InternalExecute(FuncEnumerator entry);
    static void InternalComplete(FuncEnumerator entry);
};

/// The host of the executor's timing routine: made on first use, on an object that survives scene changes.
class SequentialActionExecutorBehaviour final : public Component {
public:
    static SequentialActionExecutorBehaviour& Instance();

private:
    static inline Ref<SequentialActionExecutorBehaviour> instance;
};

}  // namespace rm
