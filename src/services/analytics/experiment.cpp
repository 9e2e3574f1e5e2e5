/*
 * Resolves the variable once the component starts; if that gives no object, nothing is switched
 * on.
 */
#include "services/analytics/experiment.h"

#include "engine/core/log.h"

namespace rm {

void Experiment::OnStarted() {
    const Ref<SceneObject> chosen = experimentVariableSceneObject.GetResolvedValue();
    if (!chosen) return;
    chosen->SetActive(true);
    Log::Debug("Experiment: {}", chosen->Path());
}

}  // namespace rm
