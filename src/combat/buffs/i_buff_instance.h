/*
 * Hides the type of a buff's runtime data, so that one list can hold buffs of different kinds and
 * drive them all alike.
 */
#pragma once

namespace rm {

class BuffData;
class IBuffTarget;

/// One buff running on one target.
class IBuffInstance {
public:
    virtual ~IBuffInstance() = default;

    virtual const BuffData& Data() const = 0;
    virtual float RemainingTime() const = 0;
    virtual void SetRemainingTime(float seconds) = 0;
    virtual bool IsPermanent() const = 0;
    virtual void Apply(IBuffTarget& target) = 0;
    virtual void Update(IBuffTarget& target) = 0;
    virtual void Remove(IBuffTarget& target) = 0;
};

}  // namespace rm
