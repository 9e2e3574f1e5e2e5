#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/physics/world_shape.h"
#include "engine/scene/component.h"

namespace rm {

/// The box a stage module fills, from its object's height upwards: 8 wide, one block of `LAYOUT_SIZE` per layout
/// amount tall and 1 deep. Each frame it asks the run's camera whether the box is in view and reports each change
/// once: it came into view, it went out of it.
class StageModuleLayoutBounds final : public Component {
public:
    static constexpr int LAYOUT_SIZE = 50;
    static constexpr float halfWidth = 4;
    static constexpr float halfDepth = 0.5f;

    std::uint8_t layoutAmount = 1;
    Event<> onBecameVisible;
    Event<> onBecameInvisible;

    const Bounds& GetBounds() const { return bounds; }
    float GetLayoutTotalSizeY() const { return static_cast<float>(layoutAmount * LAYOUT_SIZE); }
    std::uint8_t GetLayoutAmount() const { return layoutAmount; }
    bool InvokedBecameVisibleEvent() const { return invokedBecameVisibleEvent; }
    bool InvokedBecameInvisibleEvent() const { return invokedBecameInvisibleEvent; }

private:
    void OnEnabled() override;
    void OnUpdate() override;
    void CalculateBounds();

    Bounds bounds;
    bool invokedBecameVisibleEvent = false;
    bool invokedBecameInvisibleEvent = false;
};

}  // namespace rm
