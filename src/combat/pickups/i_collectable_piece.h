#pragma once

namespace rm {

/// A stage collectable: what a collectable pick-up carries to the stage's chests.
class ICollectablePiece {
public:
    virtual ~ICollectablePiece() = default;
};

}  // namespace rm
