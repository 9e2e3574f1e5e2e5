#pragma once

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Animator;
class Text;

/// Shows how aiming works in a fight; its template plays the lesson and a tap anywhere closes it.
class BattleAimTutorialPopUpScreen final : public PopUpScreen {
public:
    Ref<Animator> animator;
    Ref<Text> guideText;
};

}  // namespace rm
