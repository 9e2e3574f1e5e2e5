#pragma once

#include <memory>

#include "engine/physics/bezier_path.h"
#include "engine/scene/component.h"

namespace rm {

class Body;
class Collider;
class FloatVariable;
class PathPoolObjectSelector;

/// Carries a body along an authored path for whoever manages it: the manager counts the distance every frame and
/// moves the body there every physics step, at `maxSpeed` times the shared speed multiplier.
class PathFollower : public Component {
public:
    /// Optional; without one the speed is `maxSpeed` as it stands.
    Ref<FloatVariable> speedMultiplier;
    std::shared_ptr<const BezierPath> pathWrapper;
    PathEnd endOfPathInstruction = PathEnd::Loop;
    /// World units a second.
    float maxSpeed = 0;
    /// Where it starts, as a fraction of the path's length.
    float initialPosition = 0;
    Ref<Body> rb;

    float DistanceTravelled() const { return distanceTravelled; }
    const Ref<PathPoolObjectSelector>& PoolObjectSelector() const { return poolObjectSelector; }

    virtual void Initialize(std::shared_ptr<const BezierPath> path, PathEnd end, float speed, float startFraction);
    void ManagerUpdate();
    void ManagerFixedUpdate() const;
    void ResetToInitialState();
    void SetPoolObjectSelector(Ref<PathPoolObjectSelector> selector) { poolObjectSelector = selector; }
    void UnsubscribeToEvents() {}
    void DetachFromPoolObjectSelector() {}
    void ResetToWorldOrigin() {}

private:
    void PlaceAtStart();

    float distanceTravelled = 0;
    Ref<PathPoolObjectSelector> poolObjectSelector;
};

/// A path follower that carries a platform with its collider.
class PathFollowerPlatform final : public PathFollower {
public:
    Ref<Collider> coll;
};

}  // namespace rm
