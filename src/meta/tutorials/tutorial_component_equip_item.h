#pragma once

#include "meta/tutorials/tutorial_component.h"

namespace rm {

/// The tutorial that leads the player to put on a first piece. A player who already wears one has learnt it: the
/// tutorial is then recorded complete without showing anything.
class TutorialComponentEquipItem final : public TutorialComponent {
public:
    bool CanSafelyStart() override;
};

}  // namespace rm
