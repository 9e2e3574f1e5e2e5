#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace rm {

/// A ring of sparkles on the interface that bursts out and fades each time its object is switched on: the card's
/// reveal particles, drawn on the canvas so that they sit in the card's own layer.
class SparkleBurst final : public Component {
public:
    static constexpr int sparkles = 14;
    static constexpr float seconds = 0.8f;

    float reach = 420;
    Color color = Color::White();

private:
    void OnCreated() override;
    void OnEnabled() override;
};

}  // namespace rm
