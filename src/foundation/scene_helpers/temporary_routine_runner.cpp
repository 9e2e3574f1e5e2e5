/*
 * Wraps the caller's routine in one that awaits it and then destroys the object hosting both.
 */
#include "foundation/scene_helpers/temporary_routine_runner.h"

namespace rm {

RoutineHandle TemporaryRoutineRunner::RunRoutine(Routine routine) {
    SceneObject& runner = SceneObject::Create("TemporaryRoutineRunner");
    return runner.Add<TemporaryRoutineRunner>().StartRoutine(RunThenLeave(std::move(routine), runner));
}

// Taken by value, so the coroutine's own frame keeps the routine across its waits.
Routine TemporaryRoutineRunner::RunThenLeave(Routine routine, Ref<SceneObject> runner) {
    co_await routine;
    Destroy(runner);
}

}  // namespace rm
