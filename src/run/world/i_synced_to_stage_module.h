#pragma once

namespace rm {

/// Something that rides the scrolling stage, moving down with it at the stage's speed.
class ISyncedToStageModule {
public:
    virtual ~ISyncedToStageModule() = default;
    virtual bool CanBeMovedByStageModule() const = 0;
};

}  // namespace rm
