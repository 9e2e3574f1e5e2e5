/*
 * Turns a travelled distance into a position on the path. The frame update only adds to the
 * distance and the physics step only moves the body to it, so several frames between two steps add
 * up to one move. The path and the body must be set before either is used.
 */
#include "run/world/path_follower.h"

#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "foundation/channels/variables.h"

namespace rm {

void PathFollower::Initialize(std::shared_ptr<const BezierPath> path, PathEnd end, float speed, float startFraction) {
    if (!rb) rb = Object().Find<Body>();
    pathWrapper = std::move(path);
    endOfPathInstruction = end;
    maxSpeed = speed;
    initialPosition = startFraction;
    PlaceAtStart();
}

void PathFollower::PlaceAtStart() {
    // A fraction of 0.25 on a path 40 long starts at 10.
    distanceTravelled = pathWrapper->Length() * initialPosition;
    Object().SetPosition(pathWrapper->PositionAt(distanceTravelled, endOfPathInstruction));
}

void PathFollower::ManagerUpdate() {
    const float multiplier = speedMultiplier ? speedMultiplier->Value() : 1;
    distanceTravelled += multiplier * maxSpeed * Time::Delta();
}

void PathFollower::ManagerFixedUpdate() const {
    // The distance is not wrapped here; `endOfPathInstruction` settles what a distance beyond the
    // path's end means.
    rb->MoveTo(pathWrapper->PositionAt(distanceTravelled, endOfPathInstruction));
}

void PathFollower::ResetToInitialState() {
    PlaceAtStart();
}

}  // namespace rm
