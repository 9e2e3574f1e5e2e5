#pragma once

#include "engine/scene/component.h"

namespace rm {

/// An item of a snapping carousel that answers to being centred and chosen, and to being left for another.
class ScrollViewSnapItem : public Component {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace rm
