#pragma once

#include "engine/scene/component.h"

namespace rm {

/// One of the alternative contents of a stage module: its obstacles, props or enemies, shown or hidden as a whole.
class PatternLayout final : public Component {
public:
    void ToggleActive(bool active) const;
    void OnPatternLayoutManagerInitialize() const { ToggleActive(false); }
    void Enable() {}
    void Disable() {}
};

}  // namespace rm
