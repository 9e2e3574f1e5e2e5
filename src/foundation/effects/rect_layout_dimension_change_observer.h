#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

class RectLayout;

/// Tells its listeners when its own rectangle really changes size: by more than a hundredth of a unit in width or
/// height since the last report. The first change always reports.
class RectLayoutDimensionChangeObserver final : public Component {
public:
    /// A change of size below this is noise from layout arithmetic, not a change.
    static constexpr float threshold = 0.01f;

    Ref<RectLayout> rt;
    Event<Ref<RectLayout>> OnRectLayoutDimensionChange;
    float lastWidth = -1;
    float lastHeight = -1;

private:
    void OnCreated() override;
    void OnRectResized() override;
};

}  // namespace rm
