/*
 * Gathers actions for a short window, then runs them one after another by order. The first
 * `TryExecute` starts `CollectThenRun`, which locks the entrance when the window closes and moves
 * the actions to the queue. `InternalExecute` and `InternalComplete` then call each other until
 * the queue is empty or an action hangs, in which case `ManualComplete` resumes the chain.
 * `ResetState` ends a run and unlocks the entrance. All of them work on the one `State` that
 * `Current` returns.
 */
#include "foundation/sequential_action_executor.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace rm {
namespace {

// Real seconds, counted after the end of the frame in which the window opened.
constexpr float collectionSeconds = 0.2f;

}  // namespace

bool SequentialActionExecutor::TryExecute(Routine routine, int order, std::string id) {
    State& state = Current();
    if (state.isLocked) {
        Log::Error(
            "Error SequentialActionExecutor.TryExecute(): Tried to execute a function with id '{}' but the "
            "entrance is locked. Ignoring...",
            id);
        return false;
    }
    auto& available = state.orderedFuncEnumeratorsAvailable;
    // Stops at the first greater order, so equal orders keep their arrival: with 1 and 3 waiting,
    // another 1 goes between them.
    const auto later = std::ranges::find_if(available, [order](const FuncEnumerator& e) { return e.order > order; });
    available.insert(later, FuncEnumerator{std::move(routine), order, std::move(id)});
    // The routine raises this flag itself, so further calls within the window join it instead of
    // starting another.
    if (!state.isExecutingRoutine) {
        state.timing = Routines::Start(SequentialActionExecutorBehaviour::Instance(), CollectThenRun());
    }
    return true;
}

void SequentialActionExecutor::ManualComplete(const std::string& id) {
    State& state = Current();
    if (!state.currentHangingFuncEnumerator) {
        Log::Error(
            "Error on 'SequentialActionExecutor.ManualComplete()': No functions are hanging with "
            "'FuncResultType.MANUAL_COMPLETION' right now. This will be ignored.");
        return;
    }
    if (id != state.currentHangingFuncEnumerator->id) {
        Log::Error(
            "Error on 'SequentialActionExecutor.ManualComplete()': The ID argument id '{}' is not the same as "
            "the current hanging function id '{}'. This will be ignored.",
            id, state.currentHangingFuncEnumerator->id);
        return;
    }
    // Empties the slot before completing, because `InternalExecute` refuses to run the next action
    // while one is hanging.
    InternalComplete(*std::exchange(state.currentHangingFuncEnumerator, std::nullopt));
}

bool SequentialActionExecutor::IsLocked() {
    return Current().isLocked;
}

void SequentialActionExecutor::ResetState() {
    State& state = Current();
    // Worked out before anything is cleared. At the normal end of a run all three are empty, so
    // `OnDropped` is raised only when a reset cuts actions off.
    const bool dropsActions =
        !state.queue.empty() || !state.orderedFuncEnumeratorsAvailable.empty() || state.currentHangingFuncEnumerator;
    // A window still collecting would otherwise close a later one early.
    state.timing.Stop();
    state.timing = {};
    state.queue.clear();
    state.orderedFuncEnumeratorsAvailable.clear();
    state.isExecutingRoutine = false;
    state.isLocked = false;
    state.currentHangingFuncEnumerator.reset();
    // Raised last, so that a listener finds the entrance open and may add actions again.
    if (dropsActions) OnDropped.Raise();
}

SequentialActionExecutor::State& SequentialActionExecutor::Current() {
    return Immortal<State>();
}

Routine SequentialActionExecutor::CollectThenRun() {
    State& state = Current();
    state.isExecutingRoutine = true;
    co_await EndOfFrame();
    co_await RealSeconds(collectionSeconds);
    if (state.orderedFuncEnumeratorsAvailable.empty()) co_return;

    // From here until `ResetState`, `TryExecute` turns callers away, including the actions being
    // run.
    state.isLocked = true;
    for (FuncEnumerator& entry : state.orderedFuncEnumeratorsAvailable) state.queue.push_back(std::move(entry));
    state.orderedFuncEnumeratorsAvailable.clear();
    FuncEnumerator first = std::move(state.queue.front());
    state.queue.pop_front();
    // Cleared before the run, which may end, and let a new window open, within this call.
    state.timing = {};
    state.isExecutingRoutine = false;
    InternalExecute(std::move(first));
}

void SequentialActionExecutor::InternalExecute(FuncEnumerator entry) {
    State& state = Current();
    if (state.currentHangingFuncEnumerator) {
        Log::Error(
            "Error on 'SequentialActionExecutor.InternalExecute()': Tried to execute a function with id '{}' "
            "but there is a function hanging with id '{}. Please, manually complete it before calling this "
            "method.'",
            entry.id, state.currentHangingFuncEnumerator->id);
        return;
    }
    OnStartExecutingFunction.Raise(entry.id);
    bool waitsForScreen = false;
    try {
        // An action gets a single step, up to its first yield. Unless that yield is
        // `MANUAL_COMPLETION`, the action counts as complete and is not stepped again.
        entry.enumerator.Step();
        const CompletionType* yielded = entry.enumerator.Yielded<CompletionType>();
        waitsForScreen = yielded && *yielded == CompletionType::MANUAL_COMPLETION;
    } catch (const std::exception& error) {
        // A failed action is over; the rest of the run still plays.
        Log::Crash(error);
    }
    if (waitsForScreen) {
        // Parked only after the step has returned, so a `ManualComplete` made from within the step
        // finds nothing hanging. The slot also keeps the routine alive while it waits.
        state.currentHangingFuncEnumerator = std::move(entry);
    } else {
        InternalComplete(std::move(entry));
    }
}

void SequentialActionExecutor::InternalComplete(FuncEnumerator entry) {
    State& state = Current();
    Log::Debug("Completed function execution with ID '{}' in order {}", entry.id, entry.order);
    state.currentHangingFuncEnumerator.reset();
    // The entrance is still locked here, even after the last action, so a listener cannot add a
    // follow-up through `TryExecute` at this point.
    OnCompleteExecutingFunction.Raise(entry.id);
    if (state.queue.empty()) {
        ResetState();
        return;
    }
    FuncEnumerator next = std::move(state.queue.front());
    state.queue.pop_front();
    // Actions that do not hang run nested within one call, with no frame between them, and the
    // call stack deepens with each.
    InternalExecute(std::move(next));
}

// Makes the host of the collecting routine on first use and hands it to `Scenes::KeepAlive`, since
// a window may still be open when the scene changes.
SequentialActionExecutorBehaviour& SequentialActionExecutorBehaviour::Instance() {
    if (!instance) {
        SceneObject& host = SceneObject::Create("SequentialActionExecutorBehaviour");
        Scenes::KeepAlive(host);
        instance = host.Add<SequentialActionExecutorBehaviour>();
    }
    return *instance;
}

}  // namespace rm
