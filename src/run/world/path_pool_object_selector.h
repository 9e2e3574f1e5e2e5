#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bezier_path.h"
#include "engine/scene/component.h"

namespace rm {

/// A path and the objects that may be sent along it.
class PathPoolObjectSelector final : public Component {
public:
    /// An object that may be sent along the path; no kind is defined yet.
    struct ObjectPoolToSpawn {};

    std::shared_ptr<const BezierPath> pathWrapper;
    std::vector<ObjectPoolToSpawn> pathObjectFollowers;
};

}  // namespace rm
