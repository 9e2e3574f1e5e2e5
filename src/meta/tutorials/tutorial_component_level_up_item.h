#pragma once

#include "meta/tutorials/tutorial_component.h"

namespace rm {

/// The tutorial that leads the player to level a worn piece up. It begins only in the worn slot's pop-up, when the
/// slot can be levelled; a player who has levelled a slot already has learnt it, and the tutorial is recorded
/// complete without showing anything.
class TutorialComponentLevelUpItem final : public TutorialComponent {
public:
    bool CanSafelyStart() override;
};

}  // namespace rm
