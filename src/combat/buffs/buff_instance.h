#pragma once

#include <stdexcept>

#include "combat/buffs/buff_data.h"
#include "combat/buffs/buff_logic.h"
#include "combat/buffs/i_buff_instance.h"

namespace rm {

/// A buff running with its logic's own data `T`. It starts with the buff's whole duration.
template <class T>
class BuffInstance final : public IBuffInstance {
public:
    /// Throws `std::invalid_argument` when the buff's logic does not work on `T`.
    explicit BuffInstance(const BuffData& data)
        : data(data), logic(dynamic_cast<BuffLogic<T>*>(data.logic.Get())), remainingTime(data.duration) {
        if (!logic) throw std::invalid_argument("The buff '" + data.name + "' has no logic for its kind of data");
    }

    T runtimeData;

    const BuffData& Data() const override { return data; }
    float RemainingTime() const override { return remainingTime; }
    void SetRemainingTime(float seconds) override { remainingTime = seconds; }
    bool IsPermanent() const override { return data.IsPermanent(); }
    /// Back to the whole duration.
    void Refresh() { remainingTime = data.duration; }

    void Apply(IBuffTarget& target) override { logic->Apply(*this, target); }
    void Update(IBuffTarget& target) override { logic->Update(*this, target); }
    void Remove(IBuffTarget& target) override { logic->Remove(*this, target); }

private:
    const BuffData& data;
    BuffLogic<T>* logic;
    float remainingTime;
};

}  // namespace rm
