#pragma once

#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class KillableObject;

/// Counts the run's kills, and reports each to the missions.
class EnemyManager final : public Component {
public:
    static inline Ref<EnemyManager> instance;

    Ref<CustomVariables::IntVariable> killCount;

private:
    void OnCreated() override;
    void OnEnemyKilled(const Ref<KillableObject>& enemy);
};

}  // namespace rm
