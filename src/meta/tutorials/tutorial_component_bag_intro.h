#pragma once

#include "meta/tutorials/tutorial_component.h"

namespace rm {

/// The first run's bag lesson. Its steps wait for the first battle's bag to open, so the moment it is accepted is
/// always a safe one to begin.
class TutorialComponentBagIntro final : public TutorialComponent {
public:
    bool CanSafelyStart() override { return true; }
};

}  // namespace rm
