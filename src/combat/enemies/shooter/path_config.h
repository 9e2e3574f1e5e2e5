#pragma once

#include <string>

#include "combat/enemies/shooter/path_preset.h"
#include "engine/anim/curve.h"

namespace rm {

/// One leg of a formation's flight along a preset path, shifted by `positionOffset`: what happens past its end, how
/// fast along it, how many times, and whether the flyers may shoot on the way.
struct PathConfig {
    Ref<PathPreset> pathPreset;
    PathEnd endOfPathInstruction = PathEnd::Stop;
    Curve speedCurve;
    int loops = 0;
    bool canUseSkill = false;
    Vec3 positionOffset{0};

    const BezierPath& path() const { return pathPreset->path; }
    bool IsValid() const { return static_cast<bool>(pathPreset); }
    std::string ToString() const { return pathPreset->name; }
    int NumPoints() const { return static_cast<int>(path().Points().size()); }

    float PathPercentCompletion(float distanceTravelled) const { return distanceTravelled / path().Length(); }
    float PathPercentCompletion(int pointIndex) const {
        return static_cast<float>(pointIndex) / static_cast<float>(NumPoints());
    }
    Vec3 GetPointAtDistance(float distance) const {
        return path().PositionAt(distance, endOfPathInstruction) + positionOffset;
    }
    /// `time` from 0 at the start to 1 at the end.
    Vec3 GetPointAtTime(float time) const { return GetPointAtDistance(time * path().Length()); }
    Vec3 GetDirectionAtTime(float time) const {
        return path().DirectionAt(time * path().Length(), endOfPathInstruction);
    }
    Vec3 GetPoint(int index) const { return PointPosition(index) + positionOffset; }
    Vec3 GetExitPoint() const { return PointPosition(NumPoints() - 1); }
    Vec3 GetEntryPointNoOffset() const { return PointPosition(0); }

private:
    Vec3 PointPosition(int index) const { return path().Points().at(static_cast<std::size_t>(index)).position; }
};

}  // namespace rm
