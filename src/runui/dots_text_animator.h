#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace rm {

class Text;

/// The dots that walk after the advance button's caption while the hero walks on: "", ".", "..", "..." and round
/// again, one state each interval of game time, so they stand still while the game is paused.
class DotsTextAnimator final : public Component {
public:
    static constexpr float defaultUpdateInterval = 0.25f;

    Ref<Text> dotsText;
    float updateInterval = defaultUpdateInterval;
    std::vector<std::string> dotStates{"", ".", "..", "..."};

    bool IsAnimating() const { return isAnimating; }
    /// Starts the dots unless they already run.
    void Animate();
    /// Stops them on the first state, which shows no dots.
    void StopAnimating();

private:
    Routine Cycle();

    bool isAnimating = false;
};

}  // namespace rm
