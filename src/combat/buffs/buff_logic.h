#pragma once

#include "combat/buffs/buff_logic_base.h"

namespace rm {

class IBuffTarget;
template <class T>
class BuffInstance;

/// A buff's effect with its own per-instance data `T`: applied once when added, updated every frame it lasts, and
/// removed when it expires or is taken off.
template <class T>
class BuffLogic : public BuffLogicBase {
public:
    using BuffLogicBase::BuffLogicBase;

    virtual void Apply(BuffInstance<T>& instance, IBuffTarget& target) = 0;
    virtual void Update(BuffInstance<T>& instance, IBuffTarget& target) = 0;
    virtual void Remove(BuffInstance<T>& instance, IBuffTarget& target) = 0;
};

}  // namespace rm
