#pragma once

#include "meta/tutorials/tutorial_step_component.h"

namespace rm {

/// A step that points at a tab's button and ends as the player enters the tab.
class TutorialStepComponentWaitTabEnter final : public TutorialStepComponent {
public:
    /// The tab this step leads to; for the reader of the template only.
    int tabId = 0;
};

}  // namespace rm
