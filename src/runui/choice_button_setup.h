#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace rm {

class OutcomeModifier;

/// One side of a two-choice question, as the stage event that asks it sets it up.
struct ChoiceButtonSetup {
    std::string buttonText;
    /// The button refuses: a click answers with `onClickDeny` alone.
    bool buttonDeny = false;
    std::function<void()> onClickAccept;
    /// May be empty.
    std::function<void()> onClickDeny;
    /// Shown as a chip on the button, such as a tent's cost; none for a plain button.
    Ref<OutcomeModifier> outcomeModifier;
};

}  // namespace rm
