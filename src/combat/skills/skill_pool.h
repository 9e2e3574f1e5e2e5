#pragma once

#include "combat/skills/skill_base.h"
#include "foundation/pools/scene_object_pool.h"

namespace rm {

/// Pools of skill objects that come and go, such as the explosions that bombs set off.
using ObjectPoolSkillChannel = ObjectPoolBehaviourChannel<SkillBase>;

class SkillPool final : public SceneObjectPool<SkillBase> {};

}  // namespace rm
