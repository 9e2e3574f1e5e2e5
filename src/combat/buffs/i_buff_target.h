#pragma once

namespace rm {

class KillableObject;
class SceneObject;

/// What a buff works on: an object and the killable body on it.
class IBuffTarget {
public:
    virtual ~IBuffTarget() = default;
    virtual SceneObject& TargetObject() const = 0;
    virtual KillableObject& Killable() const = 0;
};

}  // namespace rm
