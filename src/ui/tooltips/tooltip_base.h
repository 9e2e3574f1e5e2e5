#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

/// A tooltip panel on the tooltip canvas. `TooltipBase<>` is what the controller holds of whichever is shown;
/// `TooltipBase<Data>` is a panel that shows one kind of record. A hidden panel stays in the scene, clear and
/// letting taps through, until it is shown again.
template <class Data = void>
class TooltipBase;

template <>
class TooltipBase<void> : public Component {
public:
    virtual void Hide() = 0;
};

template <class Data>
class TooltipBase : public TooltipBase<void> {
public:
    /// `position` is a world position, where the panel's pivot goes.
    virtual void Show(Vec3 position, const Data& data) = 0;
};

}  // namespace rm
